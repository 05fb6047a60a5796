/*
 * Defers a command's completion through a CallLaterCommand that it creates on first use and keeps.
 */
#include "platform/commands/AsincCommand.h"

#include "platform/commands/CallLaterCommand.h"

namespace boltreef::platform::commands {

AsincCommand::AsincCommand() : completeEvent_(*this) {}

// Defaulted here, where CallLaterCommand is a complete type the unique_ptr can delete.
AsincCommand::~AsincCommand() = default;

void AsincCommand::dispatchCompleteAsync() {
    if (!asyncComplete_) asyncComplete_ = std::make_unique<CallLaterCommand>([this] { dispatchComplete(); });
    // Calling again while pending restarts the delay, giving one completion.
    asyncComplete_->execute();
}

}  // namespace boltreef::platform::commands

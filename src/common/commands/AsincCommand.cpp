/*
 * Signals completion through a CallLaterCommand that is built on the first request and reused
 * afterwards, its callback calling dispatchComplete on this command.
 */
#include "common/commands/AsincCommand.h"

#include "common/commands/CallLaterCommand.h"

namespace boltreef::common::commands {

AsincCommand::AsincCommand() : completeEvent_(*this) {}

AsincCommand::~AsincCommand() = default;

void AsincCommand::dispatchCompleteAsync() {
    if (!asyncComplete_) asyncComplete_ = std::make_unique<CallLaterCommand>([this] { dispatchComplete(); });
    asyncComplete_->execute();
}

}  // namespace boltreef::common::commands

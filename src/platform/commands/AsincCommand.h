#pragma once
#include <memory>
#include <utility>

#include "common/commands/IAsincCommand.h"

namespace boltreef::platform::commands {

class CallLaterCommand;

// Base of asynchronous commands. Subclasses call dispatchComplete() when done.
// The command must outlive its pending work: whoever executes it keeps it (usually
// a std::shared_ptr or a member) until completion; destroying it earlier stops it.
class AsincCommand : public virtual common::commands::IAsincCommand {
public:
    AsincCommand();
    ~AsincCommand() override;
    AsincCommand(const AsincCommand&) = delete;
    AsincCommand& operator=(const AsincCommand&) = delete;

    void execute() override {}
    CompleteEvent& completeEvent() override { return completeEvent_; }

    // Subscribes to completion and returns the command, so that
    // `command.onComplete(listener).execute()` reads as one step.
    template <class Listener>
    AsincCommand& onComplete(Listener&& listener) {
        completeEvent_.addListener(std::forward<Listener>(listener));
        return *this;
    }

protected:
    void dispatchComplete() { completeEvent_.dispatch(); }
    // Completes on a timer of CallLaterCommand's default delay, not inside the caller.
    void dispatchCompleteAsync();

private:
    CompleteEvent completeEvent_;
    std::unique_ptr<CallLaterCommand> asyncComplete_;
};

}  // namespace boltreef::platform::commands

#pragma once
#include <functional>
#include <memory>

#include "platform/commands/AsincCommand.h"
#include "common/commands/ICancelableCommand.h"
#include "platform/TimerQueue.h"

namespace boltreef::platform::commands {

// Calls a function once after a delay (on the platform's one-shot timers), then completes.
// Arguments and receiver are bound into the function by the caller (a lambda).
class CallLaterCommand : public AsincCommand, public common::commands::ICancelableCommand {
public:
    static constexpr double DEFAULT_INTERVAL = 10;  // milliseconds

    explicit CallLaterCommand(std::function<void()> function = {}, double intervalMs = DEFAULT_INTERVAL);
    // A pending call is cancelled: nothing fires into a destroyed command.
    ~CallLaterCommand() override;

    // Starts the timer; executing again while pending starts the delay over (one call, not two).
    void execute() override;
    // Stops a pending timer; no call and no completion follow.
    void cancel() override;

    bool isPending() const { return timerId_ != 0; }
    double interval() const { return interval_; }  // milliseconds

private:
    void fire();

    std::function<void()> function_;
    double interval_;
    TimerQueue* timers_ = nullptr;  // the queue holding the pending timer
    TimerQueue::TimerId timerId_ = 0;  // 0 when nothing is pending
    std::shared_ptr<char> alive_ = std::make_shared<char>();  // tells fire() whether the function destroyed us
};

}  // namespace boltreef::platform::commands

/*
 * Arms a one-shot timer on the installed runtime in execute(), drops it in cancel(), and on expiry
 * runs the function before dispatching completion.
 */
#include "platform/commands/CallLaterCommand.h"

#include "platform/Runtime.h"

namespace boltreef::platform::commands {

CallLaterCommand::CallLaterCommand(std::function<void()> function, double intervalMs)
    : function_(std::move(function)), interval_(intervalMs) {}

CallLaterCommand::~CallLaterCommand() { cancel(); }

void CallLaterCommand::execute() {
    cancel();
    auto& runtime = Runtime::instance();
    timers_ = &runtime.timers();
    timerId_ = runtime.startTimer(interval_, [this] { fire(); });
}

void CallLaterCommand::cancel() {
    if (timerId_ == 0) return;
    // The queue belongs to the installed runtime; if that is gone, so are its timers.
    if (Runtime::isInstalled() && &Runtime::instance().timers() == timers_) {
        timers_->cancel(timerId_);
    }
    timerId_ = 0;
    timers_ = nullptr;
}

void CallLaterCommand::fire() {
    // Cleared before the call, so a function that executes this command again arms a new timer
    // without cancelling the fired one.
    timerId_ = 0;
    timers_ = nullptr;
    if (function_) {
        // The function may destroy this command; alive_ goes with it, and then no member may be
        // touched.
        std::weak_ptr<char> alive = alive_;
        function_();
        if (alive.expired()) return;
    }
    dispatchComplete();
}

}  // namespace boltreef::platform::commands

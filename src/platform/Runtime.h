#pragma once
#include <functional>

#include "platform/Clock.h"
#include "platform/FrameTicker.h"
#include "platform/TimerQueue.h"

namespace boltreef::platform {

// The platform services every layer reaches without being handed them: the
// display's frame tick, one-shot timers and the millisecond clock. A backend
// (desktop, web, headless) or a test installs exactly one for the program's life;
// this is the stage-wide context a display toolkit would give, not game state.
class Runtime {
public:
    explicit Runtime(Clock& clock) : clock_(&clock) {}
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The installed runtime. Throws NotInitializedError when there is none.
    static Runtime& instance();
    static bool isInstalled();

    FrameTicker& frames() { return frames_; }
    TimerQueue& timers() { return timers_; }
    const Clock& clock() const { return *clock_; }
    double now() const { return clock_->milliseconds(); }
    int frameRate() const { return frames_.frameRate(); }

    // Starts a one-shot timer of `delayMs` from now.
    TimerQueue::TimerId startTimer(double delayMs, TimerQueue::Callback callback) {
        return timers_.start(now(), delayMs, std::move(callback));
    }

    // Runs the timers that are due now. Backends call it before each frame.
    int fireDueTimers() { return timers_.fireDue(now()); }

private:
    friend class RuntimeInstallation;
    // Makes `runtime` the installed one; returns the one it replaces.
    static Runtime* exchangeInstalled(Runtime* runtime);

    Clock* clock_;
    FrameTicker frames_;
    TimerQueue timers_;
};

}  // namespace boltreef::platform

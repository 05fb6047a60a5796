#pragma once
#include "platform/ManualClock.h"
#include "platform/Runtime.h"
#include "platform/RuntimeInstallation.h"

namespace boltreef::platform {

// A complete runtime on a manual clock: tests and the headless backend step it.
class ManualRuntime {
public:
    ManualRuntime() : runtime_(clock_), installation_(runtime_) {}

    Runtime& runtime() { return runtime_; }
    ManualClock& clock() { return clock_; }

    // One frame: the clock moves by one frame period, due timers fire, then the
    // frame tick is dispatched.
    void stepFrame();
    void stepFrames(int count) {
        for (int i = 0; i < count; ++i) stepFrame();
    }
    // Moves the clock by `milliseconds` and fires the timers due by then, without frames.
    void advanceTime(double milliseconds);

private:
    ManualClock clock_;
    Runtime runtime_;
    RuntimeInstallation installation_;
};

}  // namespace boltreef::platform

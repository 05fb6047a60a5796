#pragma once
#include "platform/ManualRuntime.h"

namespace boltreef::media::test {

// A manual runtime stepped in small frames, so fades can be read to the millisecond.
class MediaTestClock {
public:
    // One frame `ms` after the previous: clock, due timers (sound ends), then the tick (tweens).
    void frameAfter(double ms) {
        rt.clock().advance(ms);
        rt.runtime().fireDueTimers();
        rt.runtime().frames().dispatchFrame();
    }
    // Frames of `step` ms until the clock reads `untilMs`.
    void runUntil(double untilMs, double step = 10) {
        while (now() + step <= untilMs + 1e-9) frameAfter(step);
    }
    double now() { return rt.runtime().now(); }

    platform::ManualRuntime rt;
};

}  // namespace boltreef::media::test

#include "platform/ManualRuntime.h"

namespace boltreef::platform {

void ManualRuntime::stepFrame() {
    advanceTime(1000.0 / runtime_.frameRate());
    runtime_.frames().dispatchFrame();
}

// The clock stops at each due time on the way, so a timer's callback sees the
// time it was due at and timers it starts are ordered after it.
void ManualRuntime::advanceTime(double milliseconds) {
    const double target = clock_.milliseconds() + milliseconds;
    for (double due = runtime_.timers().nextDueTime(); due >= 0 && due <= target; due = runtime_.timers().nextDueTime()) {
        if (due > clock_.milliseconds()) clock_.set(due);
        runtime_.timers().fireDue(clock_.milliseconds());
    }
    clock_.set(target);
}

}  // namespace boltreef::platform

#pragma once
#include "platform/Clock.h"

namespace boltreef::platform {

// A clock that moves only when told to: tests and the headless backend.
class ManualClock : public Clock {
public:
    double milliseconds() const override { return now_; }
    void advance(double milliseconds) { now_ += milliseconds; }
    void set(double milliseconds) { now_ = milliseconds; }

private:
    double now_ = 0;
};

}  // namespace boltreef::platform

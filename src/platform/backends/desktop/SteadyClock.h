#pragma once
#include <chrono>

#include "platform/Clock.h"

namespace boltreef::platform::backends::desktop {

// Milliseconds since the clock was made, from the monotonic system clock.
class SteadyClock : public Clock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    double milliseconds() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace boltreef::platform::backends::desktop

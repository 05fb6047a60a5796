#pragma once
#include <cstdint>

namespace boltreef::platform {

// Monotonic millisecond clock read by tweens and time-sliced work.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double milliseconds() const = 0;
};

}  // namespace boltreef::platform

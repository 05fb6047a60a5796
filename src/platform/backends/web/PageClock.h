#pragma once
#include "platform/Clock.h"

namespace boltreef::platform::backends::web {

// Milliseconds since the clock was made, from the page's monotonic clock (performance.now).
class PageClock : public Clock {
public:
    PageClock();
    double milliseconds() const override;

private:
    double start_;
};

}  // namespace boltreef::platform::backends::web

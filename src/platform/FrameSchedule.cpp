#include "platform/FrameSchedule.h"

namespace boltreef::platform {

int FrameSchedule::ticksDue(double nowMs) {
    int ticks = 0;
    while (nowMs >= next_ && ticks < MAX_CATCH_UP) {
        next_ += period_;
        ++ticks;
    }
    if (nowMs >= next_) next_ = nowMs + period_;  // a long stall: drop what is left
    return ticks;
}

}  // namespace boltreef::platform

#pragma once

namespace boltreef::platform {

// Fixed-rate tick schedule: tick n is due at start + n * period, so ticks never
// drift with the time a frame takes. After a stall at most MAX_CATCH_UP ticks run
// back to back; the rest are dropped and the schedule restarts from now.
class FrameSchedule {
public:
    static constexpr int MAX_CATCH_UP = 4;

    explicit FrameSchedule(double periodMs, double startMs = 0) : period_(periodMs), next_(startMs) {}

    // How many ticks to run at `nowMs` (0 .. MAX_CATCH_UP); moves the schedule on.
    int ticksDue(double nowMs);
    // Milliseconds until the next tick is due (0 when due).
    double waitMs(double nowMs) const { return next_ > nowMs ? next_ - nowMs : 0; }
    double nextDue() const { return next_; }

private:
    double period_;
    double next_;
};

}  // namespace boltreef::platform

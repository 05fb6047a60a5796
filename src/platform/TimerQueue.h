#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "common/events/InlineFunction.h"

namespace boltreef::platform {

// One-shot timers on the program's one thread. The backend calls `fireDue` with
// the clock's time; timers due by then fire in order of due time, then of start.
// The pending timers are few: they are kept in one list in firing order, whose room
// stays, so that starting a timer in play allocates nothing.
class TimerQueue {
public:
    using TimerId = std::uint64_t;
    using Callback = common::events::InlineFunction<void()>;

    TimerQueue();

    // Fires `callback` once, `delayMs` after `nowMs`. Returns an id for `cancel`.
    TimerId start(double nowMs, double delayMs, Callback callback);
    // True when a pending timer was stopped.
    bool cancel(TimerId id);
    bool isPending(TimerId id) const;
    std::size_t pendingCount() const { return timers_.size(); }

    // Runs every timer due at `nowMs` (including ones started by a callback that
    // are already due). Returns how many fired.
    int fireDue(double nowMs);
    // Due time of the earliest timer, or a negative value when none is pending.
    double nextDueTime() const;

private:
    struct Timer {
        double due;
        TimerId id;
        Callback callback;
    };
    std::vector<Timer>::iterator find(TimerId id);

    std::vector<Timer> timers_;  // by due time, then by id
    TimerId lastId_ = 0;
};

}  // namespace boltreef::platform

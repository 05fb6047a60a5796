#pragma once
#include <cstdint>
#include <functional>
#include <map>

namespace boltreef::platform {

// One-shot timers on the program's one thread. The backend calls `fireDue` with
// the clock's time; timers due by then fire in order of due time, then of start.
class TimerQueue {
public:
    using TimerId = std::uint64_t;

    // Fires `callback` once, `delayMs` after `nowMs`. Returns an id for `cancel`.
    TimerId start(double nowMs, double delayMs, std::function<void()> callback);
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
    struct Key {
        double due;
        TimerId id;
        bool operator<(const Key& other) const { return due != other.due ? due < other.due : id < other.id; }
    };
    std::map<Key, std::function<void()>> timers_;
    std::map<TimerId, double> dueById_;
    TimerId lastId_ = 0;
};

}  // namespace boltreef::platform

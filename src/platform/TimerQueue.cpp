#include "platform/TimerQueue.h"

#include <algorithm>

namespace boltreef::platform {

namespace {
constexpr std::size_t TIMERS_KEPT = 64;  // room made at once for this many pending timers
}

TimerQueue::TimerQueue() { timers_.reserve(TIMERS_KEPT); }

TimerQueue::TimerId TimerQueue::start(double nowMs, double delayMs, Callback callback) {
    TimerId id = ++lastId_;
    double due = nowMs + (delayMs > 0 ? delayMs : 0);
    // After every timer due at the same time or earlier: the newest id is the largest.
    auto place = std::upper_bound(timers_.begin(), timers_.end(), due, [](double time, const Timer& timer) { return time < timer.due; });
    timers_.insert(place, Timer{due, id, std::move(callback)});
    return id;
}

std::vector<TimerQueue::Timer>::iterator TimerQueue::find(TimerId id) {
    return std::find_if(timers_.begin(), timers_.end(), [id](const Timer& timer) { return timer.id == id; });
}

bool TimerQueue::cancel(TimerId id) {
    auto it = find(id);
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

bool TimerQueue::isPending(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& timer) { return timer.id == id; });
}

int TimerQueue::fireDue(double nowMs) {
    int fired = 0;
    while (!timers_.empty() && timers_.front().due <= nowMs) {
        // Taken out first: the callback may start or cancel timers.
        Callback callback = std::move(timers_.front().callback);
        timers_.erase(timers_.begin());
        callback();
        ++fired;
    }
    return fired;
}

double TimerQueue::nextDueTime() const { return timers_.empty() ? -1.0 : timers_.front().due; }

}  // namespace boltreef::platform

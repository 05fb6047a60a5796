#include "platform/TimerQueue.h"

namespace boltreef::platform {

TimerQueue::TimerId TimerQueue::start(double nowMs, double delayMs, std::function<void()> callback) {
    TimerId id = ++lastId_;
    double due = nowMs + (delayMs > 0 ? delayMs : 0);
    timers_.emplace(Key{due, id}, std::move(callback));
    dueById_.emplace(id, due);
    return id;
}

bool TimerQueue::cancel(TimerId id) {
    auto it = dueById_.find(id);
    if (it == dueById_.end()) return false;
    timers_.erase(Key{it->second, id});
    dueById_.erase(it);
    return true;
}

bool TimerQueue::isPending(TimerId id) const { return dueById_.count(id) != 0; }

int TimerQueue::fireDue(double nowMs) {
    int fired = 0;
    while (!timers_.empty() && timers_.begin()->first.due <= nowMs) {
        auto node = timers_.extract(timers_.begin());
        dueById_.erase(node.key().id);
        node.mapped()();
        ++fired;
    }
    return fired;
}

double TimerQueue::nextDueTime() const { return timers_.empty() ? -1.0 : timers_.begin()->first.due; }

}  // namespace boltreef::platform

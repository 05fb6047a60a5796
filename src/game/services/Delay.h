#pragma once
#include <functional>

#include "platform/TimerQueue.h"

namespace boltreef::game::services {

// One call after a delay, on the runtime's timers. The caller keeps the id and cancels the
// call when whatever it reaches goes first.
class Delay {
public:
    Delay() = delete;

    static platform::TimerQueue::TimerId doIt(double milliseconds, std::function<void()> function);
    static void cancel(platform::TimerQueue::TimerId& id);
};

}  // namespace boltreef::game::services

/*
 * Starts and cancels delayed calls on the runtime's timers, with id 0 standing for no pending
 * call.
 */
#include "game/services/Delay.h"

#include "platform/Runtime.h"

namespace boltreef::game::services {

platform::TimerQueue::TimerId Delay::doIt(double milliseconds, std::function<void()> function) {
    return platform::Runtime::instance().startTimer(milliseconds, std::move(function));
}

void Delay::cancel(platform::TimerQueue::TimerId& id) {
    if (id != 0 && platform::Runtime::isInstalled()) platform::Runtime::instance().timers().cancel(id);
    // Zeroed even without a runtime, so a second cancel does nothing.
    id = 0;
}

}  // namespace boltreef::game::services

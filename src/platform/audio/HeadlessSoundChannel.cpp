/*
 * Imitates playback with one-shot timers, one for each pass. start() schedules the first pass, and
 * onPassEnd() either schedules the next or calls finish(). A stop or reuse cancels the pending
 * timer, so an old pass end cannot reach the channel's next sound.
 */
#include "platform/audio/HeadlessSoundChannel.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/audio/ISoundSystem.h"

namespace boltreef::platform::audio {

namespace {
constexpr double MIN_PASS_MS = 1.0;  // a zero-length loop would never let the timers rest
}

HeadlessSoundChannel::HeadlessSoundChannel(std::string soundName, double volume, double passMs, int loops)
    : SoundChannel(std::move(soundName), volume), passMs_(std::max(MIN_PASS_MS, passMs)), loops_(loops) {}

HeadlessSoundChannel::~HeadlessSoundChannel() { cancelTimer(); }

bool HeadlessSoundChannel::isReusable(long holders) {
    // weak_from_this() adds no owner to the count, so with holders at 1 only the system's
    // reference may remain.
    return !isPlaying() && weak_from_this().use_count() <= holders && completeEvent().listenerCount() == 0;
}

void HeadlessSoundChannel::reuse(const std::string& soundName, double volume, double passMs, int loops) {
    cancelTimer();
    restart(soundName, volume);
    passMs_ = std::max(MIN_PASS_MS, passMs);
    loops_ = loops;
    passesPlayed_ = 0;
    startTime_ = 0;
}

void HeadlessSoundChannel::start() {
    startTime_ = Runtime::instance().now();
    schedulePass();
}

void HeadlessSoundChannel::schedulePass() {
    std::weak_ptr<HeadlessSoundChannel> self = weak_from_this();
    timers_ = &Runtime::instance().timers();
    timer_ = Runtime::instance().startTimer(passMs_, [self] {
        // The lock keeps the channel alive through onPassEnd(), even if a completion listener
        // drops the last other reference.
        if (auto channel = self.lock()) channel->onPassEnd();
    });
}

void HeadlessSoundChannel::onPassEnd() {
    timer_ = 0;
    ++passesPlayed_;
    if (loops_ == ISoundSystem::LOOP_FOREVER || passesPlayed_ < loops_) {
        schedulePass();
    } else {
        finish();
    }
}

void HeadlessSoundChannel::halt() { cancelTimer(); }

void HeadlessSoundChannel::cancelTimer() {
    // The address is compared before timers_ is used, and isInstalled() comes first because
    // instance() throws without a runtime.
    if (timer_ != 0 && Runtime::isInstalled() && &Runtime::instance().timers() == timers_) timers_->cancel(timer_);
    timer_ = 0;
    timers_ = nullptr;
}

}  // namespace boltreef::platform::audio

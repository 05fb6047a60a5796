/*
 * Plays short effects side by side and keeps a record of each one until its channel completes.
 * Every start goes through play, which appends to playing_, so the list stays in start order;
 * playSafe relies on that to find the earliest copy. onEffectEnd and muting take records out
 * again. Delayed plays keep their timer ids in pendingTimers_, so that the destructor can cancel
 * them.
 */
#include "media/EffectsPlayer.h"

#include <algorithm>
#include <random>

#include "platform/Runtime.h"

namespace boltreef::media {

namespace {

EffectsPlayer::RandomSource defaultRandom() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    // Copies of the returned function share one engine through the pointer, so they continue a
    // single sequence.
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace

EffectsPlayer::EffectsPlayer(platform::audio::ISoundSystem& sounds, RandomSource random)
    : sounds_(&sounds), random_(random ? std::move(random) : defaultRandom()) {
    playing_.reserve(PLAYING_KEPT);
}

EffectsPlayer::~EffectsPlayer() {
    // The listeners capture this player, so they must be detached before it goes. The channels
    // themselves are not stopped.
    for (Record& record : playing_) record.channel->completeEvent().removeListener(record.endListener);
    if (platform::Runtime::isInstalled()) {
        for (auto id : pendingTimers_) platform::Runtime::instance().timers().cancel(id);
    }
}

void EffectsPlayer::prepare(const SoundList& effects) {
    for (const std::string& effect : effects) sounds_->load(effect);
}

void EffectsPlayer::play(std::string_view effect) {
    if (muted_) return;
    auto channel = sounds_->play(std::string(effect), 1, volume_);
    if (!channel) {
        logger_.warn("Effect cannot be played:", effect);
        return;
    }
    Record record{channel, std::string(effect), platform::Runtime::instance().now(),
                  common::events::Callback<platform::audio::SoundChannel&>(
                      [this](platform::audio::SoundChannel& ended) { onEffectEnd(ended); })};
    channel->completeEvent().addListener(record.endListener);
    playing_.push_back(std::move(record));
}

void EffectsPlayer::playAfter(double delayMs, std::string_view effect) {
    // The id is known only once startTimer returns, after the callback has been built, so both
    // share it through a pointer.
    auto id = std::make_shared<platform::TimerQueue::TimerId>(0);
    *id = platform::Runtime::instance().startTimer(delayMs, [this, id, name = std::string(effect)] {
        pendingTimers_.erase(*id);
        play(name);
    });
    pendingTimers_.insert(*id);
}

const std::string* EffectsPlayer::pick(const SoundList& list) {
    if (list.empty()) return nullptr;
    const double r = random_();
    // With 4 effects, 0.6 gives 2.4 and so index 2. A source returning 1.0 would give 4, which is
    // capped to 3, and negative values count as 0.
    const auto index = std::min(list.size() - 1, static_cast<std::size_t>(std::max(0.0, r) * static_cast<double>(list.size())));
    return &list[index];
}

void EffectsPlayer::playRandom(const SoundList& list) {
    if (const std::string* effect = pick(list)) play(*effect);
}

void EffectsPlayer::playSafe(std::string_view effect, double intervalMs) {
    if (muted_) return;
    auto earliest = std::find_if(playing_.begin(), playing_.end(), [&](const Record& r) { return r.effect == effect; });
    // With an interval of 100 and a start at 1000, a call at 1100 is skipped and one at 1101
    // plays.
    if (earliest == playing_.end() || platform::Runtime::instance().now() - earliest->startTime > intervalMs) {
        play(effect);
    }
}

void EffectsPlayer::playSafeRandom(const SoundList& list, double intervalMs) {
    if (const std::string* effect = pick(list)) playSafe(*effect, intervalMs);
}

void EffectsPlayer::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (!muted_) return;
    // The list is emptied first, so nothing that stop() sets off can change the records being
    // walked.
    std::vector<Record> cut = std::move(playing_);
    playing_.clear();
    for (Record& record : cut) {
        record.channel->completeEvent().removeListener(record.endListener);
        record.channel->stop();
    }
}

void EffectsPlayer::onEffectEnd(platform::audio::SoundChannel& channel) {
    auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Record& r) { return r.channel.get() == &channel; });
    if (it == playing_.end()) return;
    Record ended = std::move(*it);  // keeps the channel alive until its dispatch is over
    playing_.erase(it);
    ended.channel->completeEvent().removeListener(ended.endListener);
}

}  // namespace boltreef::media

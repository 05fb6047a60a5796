#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/events/Callback.h"
#include "common/logging/Logger.h"
#include "media/IMuteable.h"
#include "media/Sounds.h"
#include "platform/TimerQueue.h"
#include "platform/audio/ISoundSystem.h"

namespace boltreef::media {

// Short sound effects, any number at once. The "safe" plays skip an effect that
// was started less than an interval ago, so a burst of contacts makes one sound.
class EffectsPlayer : public IMuteable {
public:
    static constexpr double DEFAULT_VOLUME = 0.7;
    static constexpr double DEFAULT_SAFE_INTERVAL = 100;  // milliseconds
    static constexpr std::size_t PLAYING_KEPT = 16;       // effects at once before the list grows
    // Uniform in [0, 1): picks group members.
    using RandomSource = std::function<double()>;

    explicit EffectsPlayer(platform::audio::ISoundSystem& sounds, RandomSource random = {});
    ~EffectsPlayer() override;
    EffectsPlayer(const EffectsPlayer&) = delete;
    EffectsPlayer& operator=(const EffectsPlayer&) = delete;

    // Loads `effects` now (ISoundSystem::load), so that the first play of each allocates nothing.
    void prepare(const SoundList& effects);

    void play(std::string_view effect);
    // Plays after `delayMs`; whether muted is decided when the time comes.
    void playAfter(double delayMs, std::string_view effect);
    void playRandom(const SoundList& list);
    // Plays unless the earliest playing copy of `effect` started `intervalMs` or less ago.
    void playSafe(std::string_view effect, double intervalMs = DEFAULT_SAFE_INTERVAL);
    void playSafeRandom(const SoundList& list, double intervalMs = DEFAULT_SAFE_INTERVAL);

    bool muted() const override { return muted_; }
    // Muting cuts every playing effect; unmuting starts nothing.
    void setMuted(bool muted) override;
    double volume() const { return volume_; }
    // For effects started from now on.
    void setVolume(double volume) { volume_ = volume; }

    // Effects started and not yet ended.
    std::size_t playingCount() const { return playing_.size(); }

private:
    struct Record {
        std::shared_ptr<platform::audio::SoundChannel> channel;
        std::string effect;
        double startTime;  // milliseconds, program clock
        common::events::Callback<platform::audio::SoundChannel&> endListener;
    };

    const std::string* pick(const SoundList& list);
    void onEffectEnd(platform::audio::SoundChannel& channel);

    common::logging::Logger logger_{"EffectsPlayer"};
    platform::audio::ISoundSystem* sounds_;
    RandomSource random_;
    double volume_ = DEFAULT_VOLUME;
    bool muted_ = false;
    std::vector<Record> playing_;  // in start order
    std::set<platform::TimerQueue::TimerId> pendingTimers_;
};

}  // namespace boltreef::media

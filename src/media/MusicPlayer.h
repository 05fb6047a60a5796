#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/events/Callback.h"
#include "common/logging/Logger.h"
#include "media/IMuteable.h"
#include "motion/TweenManager.h"
#include "platform/audio/ISoundSystem.h"

namespace boltreef::media {

// The background music: one piece at a time, faded in from silence and out to
// silence through "$volume" tweens. A change of music fades the old one out and
// starts the new one after a short gap. Muting keeps the wanted music, so
// unmuting starts it again from its beginning. The mute state is not saved.
class MusicPlayer : public IMuteable {
public:
    static constexpr double DEFAULT_VOLUME = 0.5;
    static constexpr double DEFAULT_FADE_IN = 1000;  // milliseconds
    static constexpr double DEFAULT_FADE_OUT = 500;  // milliseconds
    static constexpr double CHANGE_GAP = 200;        // milliseconds of silence before the next music

    // Fades run on `tweens` (the shared manager unless given).
    explicit MusicPlayer(platform::audio::ISoundSystem& sounds,
                         motion::TweenManager& tweens = motion::TweenManager::instance());
    ~MusicPlayer() override;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Plays `music` and starts it again each time it ends.
    void playLoop(std::string_view music);
    // Plays `music` once.
    void playOnce(std::string_view music);
    // Fades the music out and forgets it.
    void stop();

    bool muted() const override { return muted_; }
    void setMuted(bool muted) override;
    double volume() const { return volume_; }
    // Cancels any fade of the playing music and sets its volume at once.
    void setVolume(double volume);
    double fadeInDuration() const { return fadeInDuration_; }
    void setFadeInDuration(double milliseconds) { fadeInDuration_ = milliseconds; }
    double fadeOutDuration() const { return fadeOutDuration_; }
    void setFadeOutDuration(double milliseconds) { fadeOutDuration_ = milliseconds; }

    // The music that should play (kept while muted), or none.
    const std::optional<std::string>& musicClass() const { return musicClass_; }
    bool isPlaying() const { return channel_ != nullptr; }
    // The channel of the current music, or nullptr.
    const std::shared_ptr<platform::audio::SoundChannel>& channel() const { return channel_; }

private:
    void play(std::string_view music);
    void startChannel(double delayMs);
    void stopChannel();
    void onMusicEnd();

    common::logging::Logger logger_{"MusicPlayer"};
    platform::audio::ISoundSystem* sounds_;
    motion::TweenManager* tweens_;
    double volume_ = DEFAULT_VOLUME;
    bool muted_ = false;
    bool repeat_ = false;
    double fadeInDuration_ = DEFAULT_FADE_IN;
    double fadeOutDuration_ = DEFAULT_FADE_OUT;
    std::optional<std::string> musicClass_;
    std::shared_ptr<platform::audio::SoundChannel> channel_;
    common::events::Callback<> endListener_ = common::events::Callback<>::bind(this, &MusicPlayer::onMusicEnd);
};

}  // namespace boltreef::media

#include "media/MusicPlayer.h"

namespace boltreef::media {

MusicPlayer::MusicPlayer(platform::audio::ISoundSystem& sounds, motion::TweenManager& tweens)
    : sounds_(&sounds), tweens_(&tweens) {}

MusicPlayer::~MusicPlayer() {
    if (channel_) {
        channel_->completeEvent().removeListener(endListener_);
        tweens_->removeTweensOf(channel_.get());
        channel_->stop();
    }
}

void MusicPlayer::playLoop(std::string_view music) {
    repeat_ = true;
    play(music);
}

void MusicPlayer::playOnce(std::string_view music) {
    repeat_ = false;
    play(music);
}

void MusicPlayer::play(std::string_view music) {
    musicClass_ = std::string(music);
    if (muted_) return;  // waits for unmuting
    if (channel_) {
        stopChannel();
        startChannel(CHANGE_GAP);
    } else {
        startChannel(0);
    }
}

void MusicPlayer::stop() {
    if (channel_) stopChannel();
    musicClass_.reset();
}

void MusicPlayer::setMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    if (muted_) {
        if (channel_) stopChannel();
    } else if (musicClass_) {
        startChannel(0);
    }
}

void MusicPlayer::setVolume(double volume) {
    volume_ = volume;
    if (channel_) {
        tweens_->removeTweensOf(channel_.get());
        channel_->setVolume(volume_);
    }
}

// One pass from the beginning at silence; a wait of `delayMs`, then the fade-in.
void MusicPlayer::startChannel(double delayMs) {
    channel_ = sounds_->play(*musicClass_, 1, 0.0);
    if (!channel_) {
        logger_.warn("Music cannot be played:", *musicClass_);
        return;
    }
    channel_->completeEvent().addListener(endListener_);
    tweens_->tween(channel_, delayMs).tween(fadeInDuration_).to("$volume", volume_);
}

// Fades the channel out and stops it at silence; the player lets go of it at once.
// Taking "$volume" over also cancels a fade-in of this channel still waiting or running.
void MusicPlayer::stopChannel() {
    std::shared_ptr<platform::audio::SoundChannel> fading = std::move(channel_);
    channel_ = nullptr;
    fading->completeEvent().removeListener(endListener_);
    tweens_->tween(fading, fadeOutDuration_).to("$volume", 0).onComplete([fading] { fading->stop(); });
}

void MusicPlayer::onMusicEnd() {
    // Without repeat the finished channel stays: the player still counts as playing.
    if (!repeat_ || !channel_) return;
    channel_->completeEvent().removeListener(endListener_);
    startChannel(0);
}

}  // namespace boltreef::media

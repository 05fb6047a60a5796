/*
 * Ties a sound to one SDL_mixer channel number, on which its volume and halt calls act. The
 * befriended sound system ends or detaches it through private methods that forward to the
 * protected base ones.
 */
#pragma once
#include "platform/audio/SoundChannel.h"

namespace boltreef::platform::backends::audio_sdl {

class SdlSoundSystem;

// One SDL_mixer channel playing one sound.
class SdlSoundChannel : public audio::SoundChannel {
public:
    SdlSoundChannel(std::string soundName, double volume, int mixerChannel);

    int mixerChannel() const { return mixerChannel_; }

protected:
    void applyVolume(double volume) override;
    void halt() override;

private:
    friend class SdlSoundSystem;
    void notifyEnded() { finish(); }
    void detachFromDevice() { detach(); }

    int mixerChannel_;
};

}  // namespace boltreef::platform::backends::audio_sdl

#include "platform/backends/audio_sdl/SdlSoundChannel.h"

#include <SDL_mixer.h>

#include <cmath>

namespace boltreef::platform::backends::audio_sdl {

SdlSoundChannel::SdlSoundChannel(std::string soundName, double volume, int mixerChannel)
    : SoundChannel(std::move(soundName), volume), mixerChannel_(mixerChannel) {}

void SdlSoundChannel::applyVolume(double volume) {
    Mix_Volume(mixerChannel_, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

// The mixer reports the halt through its finished callback; the system frees the
// mixer channel when that report is polled.
void SdlSoundChannel::halt() { Mix_HaltChannel(mixerChannel_); }

}  // namespace boltreef::platform::backends::audio_sdl

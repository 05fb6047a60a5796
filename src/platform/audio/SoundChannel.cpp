/*
 * Keeps a channel's volume and its playing and completed state, leaving the device work to
 * applyVolume() and halt(). Playback ends in one of two ways: stop() halts it without a notice,
 * while finish() marks it completed and notifies listeners. Whichever comes first clears playing_,
 * so the other then does nothing until restart().
 */
#include "platform/audio/SoundChannel.h"

#include <algorithm>
#include <string>

#include "common/errors/ContractErrors.h"

namespace boltreef::platform::audio {

namespace {
constexpr std::string_view VOLUME = "volume";
}

SoundChannel::SoundChannel(std::string soundName, double volume)
    : soundName_(std::move(soundName)), volume_(std::clamp(volume, 0.0, 1.0)) {}

void SoundChannel::restart(std::string_view soundName, double volume) {
    soundName_.assign(soundName);
    volume_ = std::clamp(volume, 0.0, 1.0);
    playing_ = true;
    completed_ = false;
}

void SoundChannel::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    // When the channel is not playing, only the stored value changes; 1.5 is kept as 1.0 either
    // way.
    if (playing_) applyVolume(volume_);
}

void SoundChannel::stop() {
    if (!playing_) return;
    playing_ = false;
    halt();
}

void SoundChannel::finish() {
    if (!playing_) return;
    playing_ = false;
    completed_ = true;
    // Dispatched after both flags are set, so listeners see the channel as ended.
    completeEvent_.dispatch();
}

bool SoundChannel::hasNumericProperty(std::string_view name) const { return name == VOLUME; }

double SoundChannel::getNumericProperty(std::string_view name) const {
    if (name != VOLUME) throw common::errors::ItemNotFoundError("Property not found: " + std::string(name));
    return volume_;
}

void SoundChannel::setNumericProperty(std::string_view name, double value) {
    if (name != VOLUME) throw common::errors::ItemNotFoundError("Property not found: " + std::string(name));
    setVolume(value);
}

}  // namespace boltreef::platform::audio

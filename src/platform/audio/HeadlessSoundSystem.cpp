/*
 * Serves sounds without a device, using each one's length to time silent channels. load() fills a
 * cache of lengths and a set of failed names; play() and lengthMs() go through it first, and
 * play() then starts a recycled or new channel. The channel list stays in start order, which
 * playingChannels() relies on.
 */
#include "platform/audio/HeadlessSoundSystem.h"

#include <algorithm>

#include "platform/audio/WavFile.h"

namespace boltreef::platform::audio {

namespace {
constexpr std::size_t CHANNELS_KEPT = 32;  // room made at once for this many channels
constexpr std::size_t LOG_ROOM = 1024;      // and for this many starts in the log
}  // namespace

HeadlessSoundSystem::HeadlessSoundSystem(std::filesystem::path folder) : folder_(std::move(folder)) {
    channels_.reserve(CHANNELS_KEPT);
    startLog_.reserve(LOG_ROOM);
}

void HeadlessSoundSystem::define(const std::string& name, double lengthMs) {
    lengths_[name] = lengthMs;
    // Keeps a name out of both collections at once; a sound that failed to load becomes playable
    // once defined.
    missing_.erase(name);
}

bool HeadlessSoundSystem::load(const std::string& name) {
    if (lengths_.contains(name)) return true;
    if (missing_.contains(name)) return false;
    const std::filesystem::path file = SoundFolder::fileOf(folder_, name);
    if (file.empty()) {
        logger_.warn("Sound is not found:", name);
        missing_.insert(name);
        return false;
    }
    std::string error;
    const auto wav = WavFile::readHeader(file, &error);
    if (!wav) {
        logger_.warn("Sound cannot be read:", name, error);
        missing_.insert(name);
        return false;
    }
    lengths_[name] = wav->lengthMs();
    return true;
}

std::shared_ptr<SoundChannel> HeadlessSoundSystem::play(const std::string& name, int loops, double volume) {
    if (!load(name)) return nullptr;
    const double passMs = lengths_[name];
    // A negative count becomes 0, which equals LOOP_FOREVER, so -1 repeats until stopped.
    const int passes = std::max(0, loops);
    // The 1 is the list's own reference; a channel that a caller still holds is passed over.
    auto reusable = std::find_if(channels_.begin(), channels_.end(), [](const auto& channel) { return channel->isReusable(1); });
    std::shared_ptr<HeadlessSoundChannel> channel;
    if (reusable != channels_.end()) {
        // Moved to the end, so that the list stays in start order.
        channel = std::move(*reusable);
        // The move left a null pointer in this slot, and the scans of the list dereference entries
        // without a test, so the slot must go at once.
        channels_.erase(reusable);
        channel->reuse(name, volume, passMs, passes);
    } else {
        channel = std::make_shared<HeadlessSoundChannel>(name, volume, passMs, passes);
    }
    channel->start();
    channels_.push_back(channel);
    startLog_.push_back(name);
    return channel;
}

double HeadlessSoundSystem::lengthMs(const std::string& name) { return load(name) ? lengths_[name] : -1.0; }

std::size_t HeadlessSoundSystem::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(channels_.begin(), channels_.end(), [](const auto& channel) { return channel->isPlaying(); }));
}

std::vector<std::shared_ptr<HeadlessSoundChannel>> HeadlessSoundSystem::playingChannels() const {
    std::vector<std::shared_ptr<HeadlessSoundChannel>> playing;
    std::copy_if(channels_.begin(), channels_.end(), std::back_inserter(playing), [](const auto& channel) { return channel->isPlaying(); });
    return playing;
}

}  // namespace boltreef::platform::audio

#include "platform/audio/HeadlessSoundSystem.h"

#include <algorithm>

#include "platform/audio/WavFile.h"

namespace boltreef::platform::audio {

HeadlessSoundSystem::HeadlessSoundSystem(std::filesystem::path folder) : folder_(std::move(folder)) {}

void HeadlessSoundSystem::define(const std::string& name, double lengthMs) {
    lengths_[name] = lengthMs;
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
    auto channel = std::make_shared<HeadlessSoundChannel>(name, volume, lengths_[name], std::max(0, loops));
    channel->start();
    prune();
    channels_.push_back(channel);
    startLog_.push_back(name);
    return channel;
}

double HeadlessSoundSystem::lengthMs(const std::string& name) { return load(name) ? lengths_[name] : -1.0; }

std::size_t HeadlessSoundSystem::playingCount() const {
    prune();
    return channels_.size();
}

std::vector<std::shared_ptr<HeadlessSoundChannel>> HeadlessSoundSystem::playingChannels() const {
    prune();
    return channels_;
}

void HeadlessSoundSystem::prune() const {
    std::erase_if(channels_, [](const auto& channel) { return !channel->isPlaying(); });
}

}  // namespace boltreef::platform::audio

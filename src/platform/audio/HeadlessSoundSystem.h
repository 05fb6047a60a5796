#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/logging/Logger.h"
#include "platform/audio/HeadlessSoundChannel.h"
#include "platform/audio/ISoundSystem.h"
#include "platform/audio/SoundFolder.h"

namespace boltreef::platform::audio {

// The sound system of the headless backend and of tests: silent, but with each
// sound's real length (from its WAV file, or given by `define`) and real end
// notices on the platform Runtime's clock.
class HeadlessSoundSystem : public ISoundSystem {
public:
    explicit HeadlessSoundSystem(std::filesystem::path folder = SoundFolder::locate());

    // Gives `name` a pass length without any file (tests, missing assets).
    void define(const std::string& name, double lengthMs);

    bool load(const std::string& name) override;
    std::shared_ptr<SoundChannel> play(const std::string& name, int loops, double volume) override;
    double lengthMs(const std::string& name) override;
    std::size_t playingCount() const override;

    // The playing channels, oldest first.
    std::vector<std::shared_ptr<HeadlessSoundChannel>> playingChannels() const;
    // Every sound started so far, by name, in order.
    const std::vector<std::string>& startLog() const { return startLog_; }

private:

    common::logging::Logger logger_{"HeadlessSoundSystem"};
    std::filesystem::path folder_;
    std::map<std::string, double, std::less<>> lengths_;  // milliseconds per pass
    // Sounds that could not be loaded: not looked for again, and reported once.
    std::set<std::string, std::less<>> missing_;
    // Every channel made, playing or not: one that has ended and that nobody holds any more is
    // taken again for the next sound, so that playing a sound allocates nothing.
    std::vector<std::shared_ptr<HeadlessSoundChannel>> channels_;
    std::vector<std::string> startLog_;
};

}  // namespace boltreef::platform::audio

#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/logging/Logger.h"
#include "platform/FrameTicker.h"
#include "platform/audio/ISoundSystem.h"
#include "platform/audio/SoundFolder.h"
#include "platform/backends/audio_sdl/SdlSoundChannel.h"

struct Mix_Chunk;

namespace boltreef::platform::backends::audio_sdl {

// The desktop sound system over SDL2_mixer. Sounds are decoded once into memory;
// each play takes a mixer channel of its own. SDL_mixer reports a channel's end
// on its audio thread: the report is queued and delivered by `poll` on the main
// thread, once per frame (the system listens to the installed Runtime's frames).
// One instance at a time (the mixer's end callback is global). Make it after the
// Runtime is installed and destroy it before SDL_Quit (the desktop backend's end).
class SdlSoundSystem : public audio::ISoundSystem, public IFrameListener {
public:
    static constexpr int OUTPUT_RATE = 44100;  // Hz

    // Opens the audio device; nullptr (logged) when there is none.
    static std::unique_ptr<SdlSoundSystem> open(std::filesystem::path folder = audio::SoundFolder::locate());
    ~SdlSoundSystem() override;
    SdlSoundSystem(const SdlSoundSystem&) = delete;
    SdlSoundSystem& operator=(const SdlSoundSystem&) = delete;

    bool load(const std::string& name) override;
    std::shared_ptr<audio::SoundChannel> play(const std::string& name, int loops, double volume) override;
    double lengthMs(const std::string& name) override;
    std::size_t playingCount() const override;

    // Delivers the end notices that arrived since the last call.
    void poll();
    void onFrame() override { poll(); }

private:
    static constexpr int FIRST_CHANNELS = 32;
    static constexpr int MAX_CHANNELS = 256;

    SdlSoundSystem(std::filesystem::path folder, bool ownsSubsystem);
    int freeMixerChannel();
    static void onChannelFinished(int mixerChannel);  // audio thread

    common::logging::Logger logger_{"SdlSoundSystem"};
    std::filesystem::path folder_;
    bool ownsSubsystem_;
    FrameTicker* ticker_ = nullptr;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    // Sounds that could not be loaded: not looked for again, and reported once.
    std::set<std::string, std::less<>> missing_;
    // Per mixer channel: the sound on it, or nullptr. A channel is reused only
    // after its end report was polled, so a late report never hits a new sound.
    std::vector<std::shared_ptr<SdlSoundChannel>> slots_;
    std::vector<bool> busy_;
    std::vector<int> spareReports_;  // the report list not in use by the audio thread
};

}  // namespace boltreef::platform::backends::audio_sdl

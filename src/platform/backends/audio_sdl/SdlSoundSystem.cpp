/*
 * Plays named sounds through SDL_mixer and brings their ends back to the main thread. load() keeps
 * each decoded sound in chunks_, and play() starts it on a mixer channel that is not busy and
 * stores its SoundChannel in slots_. When the mixer ends a channel, the callback queues its number
 * under finishedMutex; poll() later empties the slot, frees the mixer channel and notifies the
 * sound.
 */
#include "platform/backends/audio_sdl/SdlSoundSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>

#include "platform/Runtime.h"

namespace boltreef::platform::backends::audio_sdl {

namespace {

// Filled on the audio thread, emptied by poll on the main thread.
std::mutex finishedMutex;
std::vector<int> finishedChannels;
SdlSoundSystem* openSystem = nullptr;

}  // namespace

void SdlSoundSystem::onChannelFinished(int mixerChannel) {
    std::lock_guard lock(finishedMutex);
    finishedChannels.push_back(mixerChannel);
}

std::unique_ptr<SdlSoundSystem> SdlSoundSystem::open(std::filesystem::path folder) {
    common::logging::Logger logger("SdlSoundSystem");
    if (openSystem != nullptr) {
        logger.error("Sound system is already open");
        return nullptr;
    }
    // Audio that was already running belongs to someone else and is left running, both when
    // opening fails and in the destructor.
    const bool ownsSubsystem = SDL_WasInit(SDL_INIT_AUDIO) == 0;
    if (ownsSubsystem && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logger.warn("No audio:", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(OUTPUT_RATE, AUDIO_S16SYS, 2, 1024) != 0) {
        logger.warn("Audio device cannot be opened:", Mix_GetError());
        Mix_Quit();
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlSoundSystem>(new SdlSoundSystem(std::move(folder), ownsSubsystem));
}

SdlSoundSystem::SdlSoundSystem(std::filesystem::path folder, bool ownsSubsystem)
    : folder_(std::move(folder)), ownsSubsystem_(ownsSubsystem) {
    openSystem = this;
    {
        // Reports left by an earlier system must not free channels of this one. The reserved space
        // lets the callback queue up to 256 reports without allocating on the audio thread.
        std::lock_guard lock(finishedMutex);
        finishedChannels.clear();
        finishedChannels.reserve(MAX_CHANNELS);
    }
    spareReports_.reserve(MAX_CHANNELS);
    // The tables follow the count the mixer returns, not the one asked for, so each index is a
    // real mixer channel.
    const int count = Mix_AllocateChannels(FIRST_CHANNELS);
    slots_.resize(static_cast<std::size_t>(count));
    busy_.resize(static_cast<std::size_t>(count), false);
    Mix_ChannelFinished(&SdlSoundSystem::onChannelFinished);
    if (Runtime::isInstalled()) {
        ticker_ = &Runtime::instance().frames();
        ticker_->addListener(*this);
    }
}

SdlSoundSystem::~SdlSoundSystem() {
    // The Runtime may be gone or replaced by now, and ticker_ would then point to a dead object;
    // it is used only if it is still the current ticker.
    if (ticker_ != nullptr && Runtime::isInstalled() && &Runtime::instance().frames() == ticker_) {
        ticker_->removeListener(*this);
    }
    // The callback is removed first, so the halt below queues no reports. Channels that callers
    // still hold are then marked as stopped, and the chunks are freed only after the halt because
    // the mixer plays straight from their memory.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    for (auto& channel : slots_) {
        if (channel) channel->detachFromDevice();
    }
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    openSystem = nullptr;
}

bool SdlSoundSystem::load(const std::string& name) {
    if (chunks_.contains(name)) return true;
    if (missing_.contains(name)) return false;
    const std::filesystem::path file = audio::SoundFolder::fileOf(folder_, name);
    if (file.empty()) {
        logger_.warn("Sound is not found:", name);
        missing_.insert(name);
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        logger_.warn("Sound cannot be read:", name, Mix_GetError());
        missing_.insert(name);
        return false;
    }
    chunks_[name] = chunk;
    return true;
}

// Returns the lowest channel that is not busy, without marking it; play() does that once the sound
// has started. With all 32 busy, the mixer is asked for 64 and channel 32 is returned. At 256 busy
// channels, or when the mixer adds none, the result is -1.
int SdlSoundSystem::freeMixerChannel() {
    for (std::size_t i = 0; i < busy_.size(); ++i) {
        if (!busy_[i]) return static_cast<int>(i);
    }
    if (busy_.size() >= MAX_CHANNELS) return -1;
    const int first = static_cast<int>(busy_.size());
    const int count = Mix_AllocateChannels(static_cast<int>(busy_.size() * 2));
    slots_.resize(static_cast<std::size_t>(count));
    busy_.resize(static_cast<std::size_t>(count), false);
    return count > first ? first : -1;
}

std::shared_ptr<audio::SoundChannel> SdlSoundSystem::play(const std::string& name, int loops, double volume) {
    if (!load(name)) return nullptr;
    const int mixerChannel = freeMixerChannel();
    if (mixerChannel < 0) {
        logger_.warn("No free sound channel for", name);
        return nullptr;
    }
    auto channel = std::make_shared<SdlSoundChannel>(name, volume, mixerChannel);
    // Set before the start, because a mixer channel keeps the volume of its last sound. The 0.5
    // rounds to the nearest step: 0.3 * 128 + 0.5 = 38.9 becomes 38.
    Mix_Volume(mixerChannel, static_cast<int>(channel->volume() * MIX_MAX_VOLUME + 0.5));
    // SDL_mixer counts repeats after the first pass: 1 pass gives 0, 3 passes give 2, and -1
    // repeats without end.
    const int extraPasses = loops <= LOOP_FOREVER ? -1 : loops - 1;
    if (Mix_PlayChannel(mixerChannel, chunks_[name], extraPasses) < 0) {
        logger_.warn("Sound cannot be played:", name, Mix_GetError());
        channel->detachFromDevice();
        return nullptr;
    }
    // A very short sound may have reported its end already. That report waits in the queue until
    // poll(), which finds the slot filled.
    slots_[static_cast<std::size_t>(mixerChannel)] = channel;
    busy_[static_cast<std::size_t>(mixerChannel)] = true;
    return channel;
}

// The chunk is held in the device's format, so its byte count is divided by the specification in
// use rather than by OUTPUT_RATE. For 16-bit stereo at 44100 Hz, 176400 bytes are 44100 frames, or
// 1000 ms. Asking for a length loads the sound.
double SdlSoundSystem::lengthMs(const std::string& name) {
    if (!load(name)) return -1.0;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate == 0 || channels == 0) return -1.0;
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    const double frames = static_cast<double>(chunks_[name]->alen) / (channels * bytesPerSample);
    return frames * 1000.0 / rate;
}

std::size_t SdlSoundSystem::playingCount() const {
    std::size_t count = 0;
    for (const auto& channel : slots_) {
        // A stopped channel stays in its slot until its report is polled, so a filled slot alone
        // does not mean playing.
        if (channel && channel->isPlaying()) ++count;
    }
    return count;
}

void SdlSoundSystem::poll() {
    // The two report lists trade places, so neither thread allocates once both have grown.
    std::vector<int> finished = std::move(spareReports_);
    finished.clear();
    {
        std::lock_guard lock(finishedMutex);
        // The lock covers only the swap. A listener run below may stop another sound, and the
        // callback for that takes the same mutex, which cannot be locked twice.
        finished.swap(finishedChannels);
    }
    std::size_t delivered = 0;
    try {
        while (delivered < finished.size()) {
            // Counted before the notice goes out, so a report whose listener throws is not
            // repeated. With reports 4, 7, 9 and a failure at 7, `delivered` is 2 and only 9 goes
            // back.
            const int mixerChannel = finished[delivered++];
            if (mixerChannel < 0 || static_cast<std::size_t>(mixerChannel) >= slots_.size()) continue;
            const auto index = static_cast<std::size_t>(mixerChannel);
            // The slot is emptied before the notice, so a listener can start a new sound on this
            // very channel. The local pointer keeps the ended one alive meanwhile.
            std::shared_ptr<SdlSoundChannel> channel = std::move(slots_[index]);
            slots_[index] = nullptr;
            busy_[index] = false;
            // A stopped channel is no longer playing: it ends without notice.
            if (channel) channel->notifyEnded();
        }
    } catch (...) {
        // A listener failed: the reports after it go back, first in line for the next poll.
        {
            std::lock_guard lock(finishedMutex);
            finishedChannels.insert(finishedChannels.begin(), finished.begin() + static_cast<std::ptrdiff_t>(delivered),
                                    finished.end());
        }
        finished.clear();
        spareReports_ = std::move(finished);
        throw;
    }
    spareReports_ = std::move(finished);
}

}  // namespace boltreef::platform::backends::audio_sdl

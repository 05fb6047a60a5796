#pragma once
#include <memory>
#include <string>

#include "platform/audio/SoundChannel.h"

namespace boltreef::platform::audio {

// The device that plays the game's sounds, each found by its name ("button",
// "menu", ...). Everything runs on the main thread; end notices arrive between
// frames.
class ISoundSystem {
public:
    static constexpr int LOOP_FOREVER = 0;  // `loops` value: repeat until stopped

    virtual ~ISoundSystem() = default;

    // Makes the sound ready to start without delay. False (logged) when it has no file.
    virtual bool load(const std::string& name) = 0;
    // Starts `name` from its beginning for `loops` passes (LOOP_FOREVER: until
    // stopped) at `volume` (0..1). Loads on first use. nullptr (logged) when the
    // sound cannot be played.
    virtual std::shared_ptr<SoundChannel> play(const std::string& name, int loops, double volume) = 0;
    // Length of one pass in milliseconds, or a negative value when unknown.
    virtual double lengthMs(const std::string& name) = 0;
    // Channels started and not yet ended or stopped.
    virtual std::size_t playingCount() const = 0;
};

}  // namespace boltreef::platform::audio

#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"

namespace boltreef::media {

// Length and levels of one named sound, read from its file: the check of the
// generated sounds that runs without an audio device.
struct SoundReport {
    std::string name;
    bool found = false;          // a readable file exists
    std::filesystem::path file;  // empty when not found
    std::string problem;         // why not, when not found
    platform::audio::SoundStats stats;

    // Reads `name` from `folder` (the located sounds folder unless given).
    static SoundReport of(const std::string& name, const std::filesystem::path& folder);
    static SoundReport of(const std::string& name);
    // One report per name of Sounds::all(), in its order.
    static std::vector<SoundReport> ofAll();

    // "button: 500 ms, peak 0.800 (-1.9 dBFS), rms 0.224" or "button: missing (reason)".
    std::string describe() const;
};

}  // namespace boltreef::media

// WAV files: a sound with a playable rate and at least one whole frame, or a reason.
#include <cmath>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "platform/audio/WavFile.h"

using boltreef::fuzz::check;
using boltreef::platform::audio::WavFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    std::string reason;
    const auto header = WavFile::parse(bytes, false, &reason);
    const auto full = WavFile::parse(bytes, true);
    check(header.has_value() == full.has_value(), "header and samples agree on the file");
    if (!header) {
        check(!reason.empty(), "a refused file has a reason");
        return 0;
    }
    check(header->sampleRate() >= 1 && header->sampleRate() <= 384000, "a playable sample rate");
    check(header->frames() > 0 && header->lengthMs() > 0, "a sound has a length");
    check(header->frames() == full->frames(), "header and samples agree on the length");
    check(full->samples().size() == full->frames() * static_cast<std::size_t>(full->channels()), "every sample read");
    const auto stats = full->stats();
    // Float samples may exceed full scale, but never are anything but numbers.
    check(std::isfinite(stats.peak) && std::isfinite(stats.rms) && stats.rms <= stats.peak * (1 + 1e-9), "levels");
    return 0;
}

#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace boltreef::platform::audio {

// Length and levels of a sound (levels relative to full scale, 1 = 0 dBFS).
struct SoundStats {
    double lengthMs = 0;
    double peak = 0;
    double rms = 0;
};

// A decoded RIFF/WAVE file: PCM 8/16/24/32-bit or 32-bit float, any channel count.
class WavFile {
public:
    // Files are read whole: larger ones are refused (an hour of CD-quality sound is 600 MB,
    // the game's longest music a few).
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64 * 1024 * 1024;
    static constexpr std::uint32_t MIN_SAMPLE_RATE = 1;
    static constexpr std::uint32_t MAX_SAMPLE_RATE = 384000;

    // nullptr-free reading: an unreadable or malformed file gives no value and the
    // reason in `error` (when given). A data chunk longer than the file is cut to
    // what is there; a file with no whole sample frame, or a sample rate outside
    // MIN_SAMPLE_RATE..MAX_SAMPLE_RATE, is malformed.
    static std::optional<WavFile> read(const std::filesystem::path& path, std::string* error = nullptr);
    // Header only (no samples kept): enough for lengths.
    static std::optional<WavFile> readHeader(const std::filesystem::path& path, std::string* error = nullptr);
    // The same from the file's bytes.
    static std::optional<WavFile> parse(std::span<const unsigned char> bytes, bool withSamples,
                                        std::string* error = nullptr);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    double lengthMs() const { return sampleRate_ > 0 ? 1000.0 * static_cast<double>(frames_) / sampleRate_ : 0.0; }
    // Interleaved samples in -1..1 (empty after readHeader).
    const std::vector<float>& samples() const { return samples_; }

    SoundStats stats() const;

private:
    static std::optional<WavFile> readFile(const std::filesystem::path& path, bool withSamples, std::string* error);

    int sampleRate_ = 0;
    int channels_ = 0;
    std::size_t frames_ = 0;
    std::vector<float> samples_;
};

}  // namespace boltreef::platform::audio

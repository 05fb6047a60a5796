/*
 * Turns RIFF/WAVE bytes into float samples, or into just the format and frame count. Both file
 * readers go through readFile(), which limits the size and loads the bytes, and then parse(),
 * which walks the chunks, checks the format and decodes. Each failed check stores its reason
 * through fail() and gives no value, so a file that parse() returns has a rate above zero and at
 * least one channel and one frame.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace boltreef::platform::audio {

namespace {

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

// Put together byte by byte, so neither the host's byte order nor the alignment of p matters. The
// bytes are widened first because shifting an int left by 24 could reach its sign bit.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

std::nullopt_t fail(std::string* error, const std::string& reason) {
    if (error != nullptr) *error = reason;
    return std::nullopt;
}

// Reads one sample of bits / 8 bytes; parse() has already checked the format and that the bytes
// are there. Integer samples are divided by the size of their lowest value: 16-bit -32768 gives
// -1, and 32767 gives just under 1.
float decode(const unsigned char* p, std::uint16_t format, int bits) {
    if (format == FORMAT_FLOAT) {
        float value;
        const std::uint32_t raw = le32(p);
        std::memcpy(&value, &raw, sizeof value);
        // NaN and infinity become silence, as a single one would spoil the sum behind the rms in
        // stats().
        return std::isfinite(value) ? value : 0.0f;
    }
    switch (bits) {
        // 8-bit samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives
        // about 0.99.
        case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16: return static_cast<float>(static_cast<std::int16_t>(le16(p))) / 32768.0f;
        case 24: {
            std::int32_t v = static_cast<std::int32_t>(p[0] | p[1] << 8 | p[2] << 16);
            // Extends the sign of a 24-bit value: 0xFFFFFF is 16777215, less 16777216 is -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        default: return static_cast<float>(static_cast<std::int32_t>(le32(p))) / 2147483648.0f;
    }
}

}  // namespace

std::optional<WavFile> WavFile::read(const std::filesystem::path& path, std::string* error) {
    return readFile(path, true, error);
}

std::optional<WavFile> WavFile::readHeader(const std::filesystem::path& path, std::string* error) {
    return readFile(path, false, error);
}

std::optional<WavFile> WavFile::readFile(const std::filesystem::path& path, bool withSamples, std::string* error) {
    std::error_code status;
    // Not a pipe or a device: those could block or never end.
    if (!std::filesystem::is_regular_file(path, status)) return fail(error, "cannot open " + path.string());
    const std::uintmax_t size = std::filesystem::file_size(path, status);
    if (status) return fail(error, "cannot open " + path.string());
    // Tested before the buffer is made, so the limit also bounds the memory taken.
    if (size > MAX_FILE_BYTES) {
        return fail(error, path.string() + " is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MB");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(error, "cannot open " + path.string());
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));  // it may have shrunk meanwhile
    return parse(bytes, withSamples, error);
}

std::optional<WavFile> WavFile::parse(std::span<const unsigned char> bytes, bool withSamples, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return fail(error, "not a RIFF/WAVE file");
    }
    std::uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    bool haveFormat = false;
    std::size_t dataOffset = 0, dataSize = 0;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t size = le32(chunk + 4);
        const std::size_t body = at + 8;
        // Cannot wrap around: the loop condition guarantees that the 8-byte chunk header fits.
        const std::size_t available = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) return fail(error, "short format chunk");
            format = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = le32(chunk + 12);
            blockAlign = le16(chunk + 20);
            bits = le16(chunk + 22);
            // The extensible layout keeps the actual format code in the first two bytes of its
            // sub-format field, 24 bytes into the body, hence offset 32 from the chunk's start.
            if (format == FORMAT_EXTENSIBLE && size >= 40 && available >= 40) format = le16(chunk + 32);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataOffset = body;
            dataSize = std::min(size, available);
            haveData = true;
            // The walk ends at the first data chunk, so a format chunk has to come before it.
            break;
        }
        // A chunk that claims more than is left ends the walk. Otherwise a body of 5 bytes moves
        // `at` on by 8 + 5 + 1 = 14.
        if (size > available) break;
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) return fail(error, "no format chunk");
    if (!haveData) return fail(error, "no data chunk");
    const bool pcm = format == FORMAT_PCM && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool floating = format == FORMAT_FLOAT && bits == 32;
    if (!pcm && !floating) return fail(error, "unsupported sample format");
    // 16-bit stereo must have a block of 4 bytes. This also keeps blockAlign above zero for the
    // division below.
    if (channels == 0 || blockAlign != channels * (bits / 8)) return fail(error, "inconsistent format chunk");
    if (rate < MIN_SAMPLE_RATE || rate > MAX_SAMPLE_RATE) {
        return fail(error, "unsupported sample rate " + std::to_string(rate) + " Hz");
    }
    if (dataSize < blockAlign) return fail(error, "no sound data");

    WavFile file;
    file.sampleRate_ = static_cast<int>(rate);
    file.channels_ = channels;
    // Whole frames only: 10 bytes of data with 4-byte frames give 2 frames, and the last 2 bytes
    // are never decoded.
    file.frames_ = dataSize / blockAlign;
    if (withSamples) {
        const int width = bits / 8;
        file.samples_.resize(file.frames_ * channels);
        const unsigned char* p = bytes.data() + dataOffset;
        for (float& sample : file.samples_) {
            sample = decode(p, format, bits);
            p += width;
        }
    }
    return file;
}

// Samples 0.6 and -0.8 give a peak of 0.8 and an rms of sqrt(0.5), about 0.71. After readHeader()
// both levels stay 0, while the length is still right.
SoundStats WavFile::stats() const {
    SoundStats stats;
    stats.lengthMs = lengthMs();
    double sumSquares = 0;
    for (float s : samples_) {
        stats.peak = std::max(stats.peak, static_cast<double>(std::fabs(s)));
        sumSquares += static_cast<double>(s) * s;
    }
    if (!samples_.empty()) stats.rms = std::sqrt(sumSquares / static_cast<double>(samples_.size()));
    return stats;
}

}  // namespace boltreef::platform::audio

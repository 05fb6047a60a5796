#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"

using boltreef::platform::audio::WavFile;

namespace {

// Builds a little WAV file byte by byte.
class WavBytes {
public:
    WavBytes& text(const char* four) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(four[i]);  // not insert(): GCC 12 warns falsely on it
        return *this;
    }
    WavBytes& u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>(v >> (8 * i)));
        return *this;
    }
    WavBytes& u16(std::uint16_t v) {
        bytes_.push_back(static_cast<char>(v));
        bytes_.push_back(static_cast<char>(v >> 8));
        return *this;
    }
    // A header for 16-bit PCM with a data chunk declaring `dataBytes`.
    static WavBytes pcm16(std::uint16_t channels, std::uint32_t rate, std::uint32_t dataBytes) {
        WavBytes w;
        w.text("RIFF").u32(36 + dataBytes).text("WAVE").text("fmt ").u32(16).u16(1).u16(channels).u32(rate);
        w.u32(rate * channels * 2).u16(static_cast<std::uint16_t>(channels * 2)).u16(16);
        w.text("data").u32(dataBytes);
        return w;
    }
    std::filesystem::path write(const std::string& name) const {
        const auto path = std::filesystem::temp_directory_path() / ("boltreef_wav_" + name + ".wav");
        std::ofstream(path, std::ios::binary).write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
        return path;
    }

private:
    std::vector<char> bytes_;
};

TEST(WavFileTest, ReadsPcmSamplesLengthAndLevels) {
    WavBytes w = WavBytes::pcm16(1, 1000, 8);
    for (std::int16_t s : {0, 16384, -32768, 16384}) w.u16(static_cast<std::uint16_t>(s));
    const auto wav = WavFile::read(w.write("good"));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->frames(), 4u);
    EXPECT_DOUBLE_EQ(wav->lengthMs(), 4.0);
    const auto stats = wav->stats();
    EXPECT_DOUBLE_EQ(stats.peak, 1.0);
    EXPECT_NEAR(stats.rms, std::sqrt((0.25 + 1 + 0.25) / 4), 1e-9);
}

TEST(WavFileTest, RejectsOrCutsBadFiles) {
    std::string reason;
    EXPECT_FALSE(WavFile::read("/nonexistent/x.wav", &reason));
    EXPECT_FALSE(reason.empty());

    WavBytes notWave;
    notWave.text("RIFX").u32(4).text("WAVE");
    EXPECT_FALSE(WavFile::read(notWave.write("riff"), &reason));
    EXPECT_EQ(reason, "not a RIFF/WAVE file");

    WavBytes adpcm;
    adpcm.text("RIFF").u32(36).text("WAVE").text("fmt ").u32(16).u16(2).u16(1).u32(8000).u32(4000).u16(1).u16(4);
    adpcm.text("data").u32(0);
    EXPECT_FALSE(WavFile::read(adpcm.write("adpcm"), &reason));
    EXPECT_EQ(reason, "unsupported sample format");

    WavBytes noChannels = WavBytes::pcm16(0, 8000, 0);
    EXPECT_FALSE(WavFile::read(noChannels.write("zero"), &reason));
    EXPECT_EQ(reason, "inconsistent format chunk");

    // Rates that no player plays (and that do not fit an int), and files without a single
    // sample frame, which would pass as sounds of no length.
    struct Case {
        WavBytes bytes;
        const char* reason;
    };
    const Case refused[] = {
        {WavBytes::pcm16(1, 0, 2).u16(1), "unsupported sample rate 0 Hz"},
        {WavBytes::pcm16(1, 384001, 2).u16(1), "unsupported sample rate 384001 Hz"},
        {WavBytes::pcm16(1, 0x80000000u, 2).u16(1), "unsupported sample rate 2147483648 Hz"},
        {WavBytes::pcm16(1, 8000, 0), "no sound data"},
        {WavBytes::pcm16(2, 8000, 4).u16(7), "no sound data"},  // half a frame
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(WavFile::read(c.bytes.write("refused"), &reason)) << c.reason;
        EXPECT_EQ(reason, c.reason);
    }
    EXPECT_TRUE(WavFile::read(WavBytes::pcm16(1, 384000, 2).u16(1).write("fastest")));

    // Files are read whole: only regular ones, and not past the size cap.
    const auto huge = std::filesystem::temp_directory_path() / "boltreef_wav_huge.wav";
    WavBytes::pcm16(1, 8000, 0).write("huge");
    std::filesystem::resize_file(huge, WavFile::MAX_FILE_BYTES + 1);  // sparse: nothing is written
    EXPECT_FALSE(WavFile::readHeader(huge, &reason));
    EXPECT_EQ(reason, huge.string() + " is larger than 64 MB");
    std::filesystem::remove(huge);
    EXPECT_FALSE(WavFile::read("/dev/zero", &reason));
    EXPECT_EQ(reason, "cannot open /dev/zero");

    // A data chunk that claims more than the file holds is cut to what is there.
    WavBytes truncated = WavBytes::pcm16(2, 8000, 1000000);
    truncated.u16(100).u16(200).u16(300);  // one whole frame and half of the next
    const auto wav = WavFile::read(truncated.write("short"));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->frames(), 1u);
}

}  // namespace

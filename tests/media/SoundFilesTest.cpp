/*
 * Checks the game's shipped sound files against level, length and loop rules, and checks how
 * sounds are named, reported and located. Two parameterised suites take names from the lists in
 * `Sounds`, so a new name there is tested with no change here. Both find a file through
 * `SoundReport::of` and decode it again with `WavFile::read` to look at single samples. The plain
 * tests at the end cover the name lists, a missing sound and the folder override.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "media/SoundReport.h"
#include "media/Sounds.h"
#include "platform/audio/SoundFolder.h"
#include "platform/audio/WavFile.h"

using namespace boltreef::media;
using boltreef::platform::audio::SoundFolder;
using boltreef::platform::audio::WavFile;

namespace {

bool isMusic(const std::string& name) {
    for (const auto& music : Sounds::music()) {
        if (music == name) return true;
    }
    return false;
}

class SoundFileTest : public ::testing::TestWithParam<std::string> {};

// Every sound the game names exists, is audible, never clips and has no DC offset.
TEST_P(SoundFileTest, ExistsAndIsCleanlyLevelled) {
    const SoundReport report = SoundReport::of(GetParam());
    // Stops this test for a missing sound, so the file is only read below once it was found.
    ASSERT_TRUE(report.found) << report.describe();
    EXPECT_GT(report.stats.lengthMs, 0);
    EXPECT_LT(report.stats.peak, 0.99) << report.describe();
    EXPECT_GT(report.stats.peak, 0.3) << report.describe();
    EXPECT_GT(report.stats.rms, 0.02) << report.describe();

    const auto wav = WavFile::read(report.file);
    ASSERT_TRUE(wav);
    double sum = 0;
    for (float s : wav->samples()) sum += s;
    // The mean of the samples of both channels together. `WavFile::read` refuses files without a
    // whole frame, so the divisor is not zero.
    EXPECT_LT(std::fabs(sum / static_cast<double>(wav->samples().size())), 0.002) << "DC offset";

    if (isMusic(GetParam())) {
        EXPECT_GE(report.stats.lengthMs, 30000);
    } else {
        EXPECT_LE(report.stats.lengthMs, 3000) << "effects are short";
        // Quick attack: clearly audible within the first 60 ms (jingles may build up later).
        const std::size_t window = static_cast<std::size_t>(wav->sampleRate() * 0.06) * wav->channels();
        float early = 0;
        // Samples are interleaved, hence the factor for channels: 48000 Hz stereo gives about 2880
        // frames, or 5760 samples. The `min` covers effects shorter than 60 ms.
        for (std::size_t i = 0; i < std::min(window, wav->samples().size()); ++i) {
            early = std::max(early, std::fabs(wav->samples()[i]));
        }
        EXPECT_GE(early, 0.25 * report.stats.peak) << "slow attack";
    }
}

// The sound name becomes the test name, so it may hold only letters, digits and underscores, and
// must be unique.
INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFileTest, ::testing::ValuesIn(Sounds::all()),
                         [](const auto& info) { return info.param; });

class MusicLoopTest : public ::testing::TestWithParam<std::string> {};

// A loop joins its end to its start: the step across the seam is no larger than the
// steps the music takes anyway (a click would be many times larger).
TEST_P(MusicLoopTest, EndJoinsTheStartWithoutAClick) {
    const auto wav = WavFile::read(SoundReport::of(GetParam()).file);
    ASSERT_TRUE(wav);
    const auto& s = wav->samples();
    const int channels = wav->channels();
    const std::size_t frames = wav->frames();
    for (int c = 0; c < channels; ++c) {
        auto at = [&](std::size_t frame) { return s[frame * channels + c]; };
        float largestStep = 0;  // in the last 50 ms before the end and the first 50 ms
        const std::size_t span = static_cast<std::size_t>(wav->sampleRate() * 0.05);
        for (std::size_t f = 1; f < span; ++f) largestStep = std::max(largestStep, std::fabs(at(f) - at(f - 1)));
        // `frames - span` is unsigned and the loop also reads the frame before it, so the music
        // must be longer than 50 ms.
        for (std::size_t f = frames - span; f < frames; ++f) {
            largestStep = std::max(largestStep, std::fabs(at(f) - at(f - 1)));
        }
        const float seam = std::fabs(at(0) - at(frames - 1));
        // With a largest step of 0.04 the seam may be up to 0.06. If both windows are flat, the
        // end must equal the start exactly.
        EXPECT_LE(seam, 1.5f * largestStep) << "channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLoopTest, ::testing::ValuesIn(Sounds::music()),
                         [](const auto& info) { return info.param; });

TEST(SoundNamesTest, GroupsHoldTheirThreeMembersAndEveryNameIsListedOnce) {
    EXPECT_EQ(Sounds::BOMB, (SoundList{"bomb_1", "bomb_2", "bomb_3"}));
    EXPECT_EQ(Sounds::SPRING, (SoundList{"spring_1", "spring_2", "spring_3"}));
    EXPECT_EQ(Sounds::all().size(), 20u);
    std::set<std::string> unique(Sounds::all().begin(), Sounds::all().end());
    EXPECT_EQ(unique.size(), Sounds::all().size());
}

TEST(SoundReportTest, DescribesAMissingSoundWithoutFailing) {
    const SoundReport report = SoundReport::of("no_such_sound");
    EXPECT_FALSE(report.found);
    EXPECT_NE(report.describe().find("no_such_sound: missing"), std::string::npos);
    // Names never reach outside the folder.
    EXPECT_TRUE(SoundFolder::fileOf(SoundFolder::locate(), "../sounds/button").empty());
    const auto all = SoundReport::ofAll();
    ASSERT_EQ(all.size(), Sounds::all().size());
    // `rfind` with position 0 matches only at the start, so this also fixes "menu" as the first
    // sound in the list.
    EXPECT_EQ(all.front().describe().rfind("menu: ", 0), 0u) << all.front().describe();
    EXPECT_NE(all.front().describe().find(" ms, peak 0."), std::string::npos) << all.front().describe();
}

TEST(SoundFolderTest, TheEnvironmentOverridesTheFolder) {
    ::setenv(SoundFolder::OVERRIDE_VARIABLE, "/tmp/boltreef-sounds-elsewhere", 1);
    // EXPECT rather than ASSERT lets the test go on after a failure, so the variable is still
    // unset for later tests.
    EXPECT_EQ(SoundFolder::locate(), "/tmp/boltreef-sounds-elsewhere");
    ::unsetenv(SoundFolder::OVERRIDE_VARIABLE);
    EXPECT_NE(SoundFolder::locate(), "/tmp/boltreef-sounds-elsewhere");
}

}  // namespace

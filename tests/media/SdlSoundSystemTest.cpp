#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "media/MusicPlayer.h"
#include "media/SoundReport.h"
#include "motion/TweenManager.h"
#include "platform/ManualRuntime.h"
#include "platform/audio/SoundFolder.h"
#include "platform/backends/audio_sdl/SdlSoundSystem.h"

using namespace boltreef::platform;
using boltreef::platform::backends::audio_sdl::SdlSoundSystem;

namespace {

// The real mixer on SDL's "disk" driver: sound goes to a file in real time, so
// end notices and the output can be checked without speakers.
class SdlSoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        output_ = std::filesystem::temp_directory_path() /
                  (std::string("boltreef_sdl_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        sounds_ = SdlSoundSystem::open(audio::SoundFolder::locate());
        if (!sounds_) GTEST_SKIP() << "no SDL audio";
    }

    // Steps frames at the frame rate in real time (the virtual clock keeps pace with the
    // device) until `done` or `limitMs` passed; returns the wall time waited.
    template <class Done>
    double waitFor(Done done, double limitMs) {
        const auto start = std::chrono::steady_clock::now();
        double elapsed = 0;
        while (!done() && elapsed < limitMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000 / rt_.runtime().frameRate()));
            rt_.stepFrame();  // the system polls its end reports on the frame tick
            elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        return elapsed;
    }

    // Reads the device output written so far as mono levels (0..1) per `windowMs`.
    std::vector<double> outputLevels(double windowMs) const {
        std::ifstream raw(output_, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
        const std::size_t window = static_cast<std::size_t>(SdlSoundSystem::OUTPUT_RATE * windowMs / 1000) * 4;
        std::vector<double> levels;
        for (std::size_t start = 0; start + window <= bytes.size(); start += window) {
            double sum = 0;
            for (std::size_t i = start; i < start + window; i += 2) {
                const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                              static_cast<unsigned char>(bytes[i + 1]) << 8);
                sum += static_cast<double>(sample) * sample;
            }
            levels.push_back(std::sqrt(sum / static_cast<double>(window / 2)) / 32768.0);
        }
        return levels;
    }

    ManualRuntime rt_;
    std::filesystem::path output_;
    std::unique_ptr<SdlSoundSystem> sounds_;
};

TEST_F(SdlSoundSystemTest, PlaysASoundAndReportsItsEndOnTheMainThread) {
    const double length = sounds_->lengthMs("button");
    ASSERT_GT(length, 100);
    auto channel = sounds_->play("button", 1, 0.7);
    ASSERT_NE(channel, nullptr);
    bool ended = false;
    const auto mainThread = std::this_thread::get_id();
    channel->completeEvent().addListener([&] {
        ended = true;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });
    const double waited = waitFor([&] { return ended; }, 5000);
    EXPECT_TRUE(ended);
    EXPECT_GE(waited, length * 0.5);  // not before the sound could have played
    EXPECT_EQ(sounds_->playingCount(), 0u);

    // What reached the device: the sound at the channel's volume 0.7.
    const double filePeak = boltreef::media::SoundReport::of("button").stats.peak;
    sounds_.reset();
    std::ifstream raw(output_, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_NEAR(peak / 32768.0, filePeak * 0.7, 0.03);
}

TEST_F(SdlSoundSystemTest, StoppedAndReplacedChannelsGiveNoStrayNotices) {
    int ends = 0;
    auto looping = sounds_->play("button", audio::ISoundSystem::LOOP_FOREVER, 0.5);
    ASSERT_NE(looping, nullptr);
    looping->completeEvent().addListener([&] { ++ends; });
    looping->setVolume(0.2);
    looping->stop();
    // The next sound may take the same mixer channel only after the halt was polled.
    auto next = sounds_->play("crab", 1, 0.5);
    ASSERT_NE(next, nullptr);
    using boltreef::platform::backends::audio_sdl::SdlSoundChannel;
    EXPECT_NE(std::dynamic_pointer_cast<SdlSoundChannel>(next)->mixerChannel(),
              std::dynamic_pointer_cast<SdlSoundChannel>(looping)->mixerChannel());
    bool nextEnded = false;
    next->completeEvent().addListener([&] { nextEnded = true; });
    waitFor([&] { return nextEnded; }, 5000);
    EXPECT_TRUE(nextEnded);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(sounds_->play("no_such_sound", 1, 1.0), nullptr);
}

// An end listener that throws must not lose the other end reports of the same poll: their
// channels would count as playing for ever and hold their mixer channels.
TEST_F(SdlSoundSystemTest, EndReportsAfterAThrowingListenerWaitForTheNextPoll) {
    const double length = sounds_->lengthMs("button");
    auto first = sounds_->play("button", 1, 0.5);
    auto second = sounds_->play("button", 1, 0.5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    int ends = 0;
    auto onEnd = [&] {
        if (++ends == 1) throw std::runtime_error("listener failed");
    };
    first->completeEvent().addListener(onEnd);
    second->completeEvent().addListener(onEnd);
    // Both end while nobody polls, so their reports arrive in one poll.
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(length) + 300));
    EXPECT_THROW(sounds_->poll(), std::runtime_error);
    EXPECT_EQ(ends, 1);
    sounds_->poll();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(sounds_->playingCount(), 0u);
}

TEST_F(SdlSoundSystemTest, MusicFadesInOnTheDeviceThroughTheTweens) {
    boltreef::motion::TweenManager tweens;
    boltreef::media::MusicPlayer music(*sounds_, tweens);
    music.setFadeInDuration(600);
    music.playLoop("menu");
    waitFor([] { return false; }, 1000);
    sounds_.reset();  // closes the device file
    const std::vector<double> levels = outputLevels(100);
    ASSERT_GE(levels.size(), 8u);
    // Silent at the start, rising through the fade, full after it.
    EXPECT_LT(levels[0], 0.2 * levels[7]);
    EXPECT_LT(levels[2], levels[7]);
    EXPECT_GT(levels[7], 0.02);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/Runtime.h"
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

    // Steps frames in real time until `done` or `limitMs` passed; returns the wall time waited.
    template <class Done>
    double waitFor(Done done, double limitMs) {
        const auto start = std::chrono::steady_clock::now();
        double elapsed = 0;
        while (!done() && elapsed < limitMs) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            rt_.stepFrame();  // the system polls its end reports on the frame tick
            elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        return elapsed;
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

    // What reached the device: the sound (peak 0.8) at the channel's volume 0.7.
    sounds_.reset();
    std::ifstream raw(output_, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    int peak = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_NEAR(peak / 32768.0, 0.8 * 0.7, 0.04);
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

}  // namespace

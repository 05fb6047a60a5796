/*
 * Checks a sound system that keeps channels, lengths and end notices on the runtime's virtual
 * clock. A sound's length comes from a define call or from a file in the sound folder, and a
 * channel ends once that length has run for the requested number of passes. Only such a natural
 * end fires the complete event; a stop ends the channel silently.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MediaTestClock.h"
#include "common/logging/ILogAdapter.h"
#include "common/logging/Log.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/audio/SoundFolder.h"
#include "platform/ManualRuntime.h"

using namespace boltreef::platform::audio;

namespace {

class HeadlessSoundSystemTest : public ::testing::Test {
protected:
    boltreef::media::test::MediaTestClock clock;
    HeadlessSoundSystem sounds{"/nonexistent"};
    int ends = 0;
};

TEST_F(HeadlessSoundSystemTest, EndsAfterItsPassesOnTheRuntimeClock) {
    sounds.define("tick", 250);
    auto once = sounds.play("tick", 1, 0.5);
    auto thrice = sounds.play("tick", 3, 0.5);
    // With 250 ms a pass, one pass ends at 250 and three at 750, while this one never completes.
    auto forever = sounds.play("tick", ISoundSystem::LOOP_FOREVER, 0.5);
    once->completeEvent().addListener([this] { ++ends; });
    thrice->completeEvent().addListener([this] { ++ends; });
    forever->completeEvent().addListener([this] { ++ends; });

    clock.runUntil(240);
    EXPECT_EQ(ends, 0);
    clock.runUntil(250);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(once->isCompleted());
    clock.runUntil(740);
    EXPECT_TRUE(thrice->isPlaying());
    clock.runUntil(750);
    EXPECT_TRUE(thrice->isCompleted());
    clock.runUntil(5000);
    // By 5000 ms the endless channel has been through 20 passes, yet the count is still two:
    // finishing a pass gives no notice, only finishing the last one does.
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(forever->isPlaying());
    EXPECT_EQ(sounds.playingCount(), 1u);
}

TEST_F(HeadlessSoundSystemTest, StoppedChannelsEndWithoutNotice) {
    sounds.define("tick", 100);
    auto channel = sounds.play("tick", 1, 2.0);
    EXPECT_EQ(channel->volume(), 1.0);  // clamped
    channel->completeEvent().addListener([this] { ++ends; });
    channel->stop();
    // A repeated stop must be harmless, so that owners need not track whether they already stopped
    // the channel.
    channel->stop();
    clock.runUntil(500);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(channel->isPlaying());
    // A stopped channel is neither playing nor completed, so isCompleted tells a natural end from
    // a cut.
    EXPECT_FALSE(channel->isCompleted());
    EXPECT_EQ(sounds.playingCount(), 0u);
}

// Players may be torn down after the runtime at the end of the program, and they stop their
// channels in their destructors: stopping must not throw then.
TEST(HeadlessSoundChannelTest, StopsQuietlyOnceTheRuntimeIsGone) {
    HeadlessSoundSystem sounds{"/nonexistent"};
    sounds.define("tick", 100);
    // Declared outside the block so that it outlives the runtime, which goes while the sound is
    // still playing.
    std::shared_ptr<SoundChannel> channel;
    {
        boltreef::platform::ManualRuntime runtime;
        channel = sounds.play("tick", 1, 0.5);
    }
    EXPECT_NO_THROW(channel->stop());
    EXPECT_FALSE(channel->isPlaying());
}

TEST_F(HeadlessSoundSystemTest, VolumeIsTheChannelsNumericProperty) {
    sounds.define("tick", 100);
    auto channel = sounds.play("tick", 1, 0.25);
    EXPECT_TRUE(channel->hasNumericProperty("volume"));
    EXPECT_FALSE(channel->hasNumericProperty("x"));
    channel->setNumericProperty("volume", 0.75);
    EXPECT_EQ(channel->getNumericProperty("volume"), 0.75);
    // Reading an unknown name throws instead of giving a default, so callers have to ask
    // hasNumericProperty first.
    EXPECT_THROW(channel->getNumericProperty("x"), boltreef::common::errors::ItemNotFoundError);
}

// A missing sound is looked for and reported once, however often the game asks for it.
TEST_F(HeadlessSoundSystemTest, TakesLengthsFromTheGeneratedFilesAndRefusesMissingOnes) {
    // Keeps the lines in memory so that the test can count the reports as well as read them.
    struct Capture : boltreef::common::logging::ILogAdapter {
        std::vector<std::string> lines;
        void print(const boltreef::common::logging::LogSender&, const boltreef::common::logging::LogLevel&,
                   const std::string& line) override {
            lines.push_back(line);
        }
    };
    auto log = std::make_shared<Capture>();
    boltreef::common::logging::Log::setDefaultAdapter(log);
    HeadlessSoundSystem files{SoundFolder::locate()};
    EXPECT_NEAR(files.lengthMs("menu"), 38400, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(files.play("no_such_sound", 1, 1.0), nullptr);
    // A missing sound shows as a negative length, so the sign has to be tested before the value is
    // used as a time.
    EXPECT_LT(files.lengthMs("no_such_sound"), 0);
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_NE(log->lines[0].find("Sound is not found: no_such_sound"), std::string::npos);
    files.define("no_such_sound", 100);  // a length given later still counts
    EXPECT_NE(files.play("no_such_sound", 1, 1.0), nullptr);
    // The default adapter is global. A fresh one takes over here, so later messages no longer go
    // to the log this test counted.
    boltreef::common::logging::Log::setDefaultAdapter(std::make_shared<Capture>());
}

}  // namespace

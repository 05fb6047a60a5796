/*
 * Follows the music player's fades and changes of music by reading channel volumes at chosen
 * moments on a hand-stepped clock. The player starts channels on the sound system and moves their
 * volume through tweens, so a volume changes only as frames are dispatched. On a change, the old
 * channel fades out over 500 ms while the new one stays silent for 200 ms and then rises for 1000
 * ms. The expected times leave a few frames of slack, because a tween needs a tick or two to get
 * going.
 */
#include <gtest/gtest.h>

#include "MediaTestClock.h"
#include "media/MusicPlayer.h"
#include "media/Sounds.h"
#include "motion/TweenManager.h"
#include "platform/audio/HeadlessSoundSystem.h"

using namespace boltreef::media;
using boltreef::platform::audio::HeadlessSoundSystem;
using boltreef::platform::audio::SoundChannel;

namespace {

class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest() {
        // Ten seconds is longer than the tests using these two sounds run, so no pass ends in the
        // middle of a fade check.
        sounds.define(std::string(Sounds::menu), 10000);
        sounds.define(std::string(Sounds::game_back), 10000);
    }

    double volumeOf(const std::shared_ptr<SoundChannel>& channel) const { return channel->volume(); }

    test::MediaTestClock clock;  // first: outlives the tweens and channels
    HeadlessSoundSystem sounds{"/nonexistent"};
    boltreef::motion::TweenManager tweens;
    // Declared last, so the player is destroyed before the tweens and the sound system it was
    // built on.
    MusicPlayer music{sounds, tweens};
};

TEST_F(MusicPlayerTest, StartsSilentAndFadesInToItsVolumeOverOneSecond) {
    EXPECT_EQ(music.volume(), 0.5);
    EXPECT_FALSE(music.isPlaying());
    music.playLoop(Sounds::menu);
    ASSERT_TRUE(music.isPlaying());
    auto channel = music.channel();
    EXPECT_EQ(channel->soundName(), "menu");
    EXPECT_EQ(music.musicClass(), "menu");
    // Silent before any frame has run; otherwise the music would be heard at full volume until the
    // first tween tick.
    EXPECT_EQ(volumeOf(channel), 0.0);

    clock.runUntil(520);  // halfway through the fade (it starts on the second tick)
    EXPECT_GT(volumeOf(channel), 0.2);
    EXPECT_LT(volumeOf(channel), 0.5);
    clock.runUntil(1000);
    EXPECT_LT(volumeOf(channel), 0.5);
    clock.runUntil(1030);
    EXPECT_DOUBLE_EQ(volumeOf(channel), 0.5);
}

TEST_F(MusicPlayerTest, ChangingMusicFadesTheOldOutThenStartsTheNewAfterAGap) {
    music.playLoop(Sounds::menu);
    clock.runUntil(1500);
    auto old = music.channel();
    ASSERT_DOUBLE_EQ(old->volume(), 0.5);

    music.playLoop(Sounds::game_back);  // at 1500 ms
    // channel() moves to the new music at once although the old one is still sounding, so the old
    // channel has to be fetched before the change.
    auto next = music.channel();
    ASSERT_NE(next, old);
    EXPECT_EQ(next->soundName(), "game_back");
    EXPECT_EQ(music.musicClass(), "game_back");

    clock.runUntil(1700);  // new still in its gap
    EXPECT_EQ(next->volume(), 0.0);
    clock.runUntil(1750);  // old half faded
    EXPECT_GT(old->volume(), 0.0);
    EXPECT_LT(old->volume(), 0.5);
    EXPECT_TRUE(old->isPlaying());
    clock.runUntil(2030);  // 500 ms fade-out over: the old channel is stopped
    EXPECT_EQ(old->volume(), 0.0);
    EXPECT_FALSE(old->isPlaying());
    EXPECT_FALSE(old->isCompleted());

    // The new music: silent for 200 ms, then 1000 ms up to the volume.
    EXPECT_GT(next->volume(), 0.0);
    // 2700 is 1500 + 200 + 1000, the end of gap and fade on paper. The ticks spent starting the
    // tweens keep the volume just short of its target here, and 40 ms more cover them.
    clock.runUntil(2700);
    EXPECT_LT(next->volume(), 0.5);
    clock.runUntil(2740);
    EXPECT_DOUBLE_EQ(next->volume(), 0.5);
    EXPECT_EQ(sounds.playingCount(), 1u);
}

TEST_F(MusicPlayerTest, NewMusicGapAndFadeFollowTheMillisecondTimeline) {
    music.playLoop(Sounds::menu);
    clock.runUntil(2000);
    music.playLoop(Sounds::game_back);
    auto next = music.channel();
    // Record when the new music first sounds and when it reaches full volume.
    double firstSound = -1, full = -1;
    while (clock.now() < 4000) {
        clock.frameAfter(10);
        if (firstSound < 0 && next->volume() > 0) firstSound = clock.now() - 2000;
        if (full < 0 && next->volume() >= 0.5) full = clock.now() - 2000;
    }
    EXPECT_GE(firstSound, 200);
    EXPECT_LE(firstSound, 240);  // the gap, give or take the two ticks a chained tween needs
    // The first audible frame is already a step into the 1000 ms fade, so the rest may take one 10
    // ms frame less or more.
    EXPECT_GE(full - firstSound, 990);
    EXPECT_LE(full - firstSound, 1010);
}

TEST_F(MusicPlayerTest, LoopingMusicStartsANewPassThatFadesInFromSilence) {
    sounds.define("short_loop", 3000);
    music.playLoop("short_loop");
    auto first = music.channel();
    clock.runUntil(2990);
    EXPECT_DOUBLE_EQ(first->volume(), 0.5);
    clock.runUntil(3010);
    EXPECT_TRUE(first->isCompleted());
    // Looping opens a new channel for each pass, so a channel fetched earlier is finished by now
    // and has to be fetched again.
    auto second = music.channel();
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_LT(second->volume(), 0.1);
    clock.runUntil(4100);
    EXPECT_DOUBLE_EQ(second->volume(), 0.5);
    EXPECT_EQ(sounds.startLog().size(), 2u);
}

TEST_F(MusicPlayerTest, MusicPlayedOnceEndsButStillCountsAsPlaying) {
    sounds.define("jingle", 2000);
    music.playOnce("jingle");
    clock.runUntil(5000);
    // isPlaying says that music is switched on, not that something sounds; the end of a single
    // pass shows only on the channel.
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.channel()->isCompleted());
    EXPECT_EQ(sounds.startLog().size(), 1u);
    // A new music after it starts after the gap like any change.
    music.playLoop(Sounds::menu);
    EXPECT_EQ(music.channel()->soundName(), "menu");
}

TEST_F(MusicPlayerTest, MutingDuringTheFadeInFadesOutAndUnmutingStartsAgainFromTheBeginning) {
    music.playLoop(Sounds::menu);
    clock.runUntil(400);
    auto channel = music.channel();
    // Kept as the bound for the check after muting: the fade-out has to start from this level, not
    // from full volume.
    const double reached = channel->volume();
    ASSERT_GT(reached, 0.0);

    music.setMuted(true);
    EXPECT_TRUE(music.muted());
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.musicClass(), "menu");  // remembered
    clock.runUntil(600);
    EXPECT_LT(channel->volume(), reached);  // the fade-in gave way to the fade-out
    // Muted at 400 ms, the 500 ms fade-out is over at about 900, and then the channel is stopped.
    clock.runUntil(1000);
    EXPECT_FALSE(channel->isPlaying());

    music.playLoop(Sounds::game_back);  // while muted: only remembered
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.musicClass(), "game_back");

    // Unmuting starts the music asked for last, not the one that was cut off.
    music.setMuted(false);
    ASSERT_TRUE(music.isPlaying());
    EXPECT_EQ(music.channel()->soundName(), "game_back");
    EXPECT_EQ(music.channel()->volume(), 0.0);
    // Unmuted at 1000, the fade is done by about 2000. With the 200 ms gap it would need until
    // 2200 and fail the check.
    clock.runUntil(2100);  // no gap when unmuting
    EXPECT_DOUBLE_EQ(music.channel()->volume(), 0.5);
}

TEST_F(MusicPlayerTest, SettingTheVolumeDuringAFadeCancelsItAndJumps) {
    music.playLoop(Sounds::menu);
    clock.runUntil(500);
    // The running fade has to be cancelled, or its next tick would write its own value over the
    // 0.8.
    music.setVolume(0.8);
    EXPECT_EQ(music.channel()->volume(), 0.8);
    clock.runUntil(1500);
    EXPECT_EQ(music.channel()->volume(), 0.8);
    EXPECT_EQ(tweens.tweensCount(), 0);
}

TEST_F(MusicPlayerTest, StopFadesOutAndForgetsTheMusic) {
    music.playLoop(Sounds::menu);
    clock.runUntil(1500);
    auto channel = music.channel();
    // Unlike muting, a stop clears the remembered name at once, while the channel itself still
    // fades out.
    music.stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(music.musicClass().has_value());
    clock.runUntil(2100);
    EXPECT_FALSE(channel->isPlaying());
    music.setMuted(true);
    music.setMuted(false);  // nothing remembered: nothing starts
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(MusicPlayerTest, MissingMusicIsLoggedAndNothingPlays) {
    music.playLoop("no_such_music");
    EXPECT_FALSE(music.isPlaying());
    // The name is kept although nothing started, so musicClass alone does not tell whether music
    // is playing.
    EXPECT_EQ(music.musicClass(), "no_such_music");
}

}  // namespace

/*
 * Checks the effects player against a silent sound system that logs every start, on a clock
 * stepped by hand. The fixture gives each listed effect a length of 400 ms, so a test can work out
 * when a channel ends and count starts by name. The random source reads a fixture field, which
 * lets a test choose the group member beforehand. Repeat guards, delayed plays and end notices all
 * follow the same clock, so what a play does depends on how far the clock was run before it.
 */
#include <gtest/gtest.h>

#include <set>

#include "MediaTestClock.h"
#include "media/EffectsPlayer.h"
#include "media/Sounds.h"
#include "platform/audio/HeadlessSoundSystem.h"

using namespace boltreef::media;
using boltreef::platform::audio::HeadlessSoundSystem;

namespace {

class EffectsPlayerTest : public ::testing::Test {
protected:
    EffectsPlayerTest() {
        for (const std::string& name : Sounds::all()) sounds.define(name, 400);
    }

    std::size_t startsOf(const std::string& name) const {
        std::size_t count = 0;
        // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
        for (const auto& started : sounds.startLog()) count += started == name;
        return count;
    }

    // Declared first, so the runtime exists before the sounds and the player and is destroyed
    // after them.
    test::MediaTestClock clock;
    HeadlessSoundSystem sounds{"/nonexistent"};
    double nextRandom = 0;
    // The lambda reads nextRandom at each call, so a test can change it after the player is built.
    EffectsPlayer effects{sounds, [this] { return nextRandom; }};
};

TEST_F(EffectsPlayerTest, PlaysAtItsVolumeAndForgetsEffectsWhenTheyEnd) {
    EXPECT_EQ(effects.volume(), 0.7);
    effects.play(Sounds::button);
    effects.play(Sounds::medal);
    ASSERT_EQ(sounds.playingChannels().size(), 2u);
    EXPECT_EQ(sounds.playingChannels()[0]->volume(), 0.7);
    EXPECT_EQ(effects.playingCount(), 2u);

    effects.setVolume(0.3);  // only for what starts next
    effects.play(Sounds::crab);
    EXPECT_EQ(sounds.playingChannels()[0]->volume(), 0.7);
    // Channels are listed in start order: index 0 is still the button, index 2 the crab.
    EXPECT_EQ(sounds.playingChannels()[2]->volume(), 0.3);

    clock.runUntil(450);
    EXPECT_EQ(effects.playingCount(), 0u);
    EXPECT_EQ(sounds.playingCount(), 0u);
}

// The time between two guarded plays, and the starts expected from both together, the first
// included.
struct GuardCase {
    double gapMs;
    std::size_t expectedStarts;
};

class RepeatGuardTest : public EffectsPlayerTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(RepeatGuardTest, TheSameEffectWithinTheIntervalIsNotStartedAgain) {
    const std::string bonus(Sounds::nut_takes_bonus);
    effects.playSafe(bonus);
    // Steps of 1 ms are needed: with the default 10, a gap of 101 would stop at 100 and fall on
    // the wrong side of the limit.
    clock.runUntil(GetParam().gapMs, 1);
    effects.playSafe(bonus);
    EXPECT_EQ(startsOf(bonus), GetParam().expectedStarts);
}

// The limit is inclusive: 100 ms after the start is still held back, 101 ms is not. At 150 ms the
// first copy is still sounding, so a repeat depends on the gap, not on the earlier copy having
// ended.
INSTANTIATE_TEST_SUITE_P(Gaps, RepeatGuardTest,
                         ::testing::Values(GuardCase{0, 1}, GuardCase{50, 1}, GuardCase{100, 1}, GuardCase{101, 2},
                                           GuardCase{150, 2}));

TEST_F(EffectsPlayerTest, RepeatGuardLooksOnlyAtTheSameEffectAndTakesACustomInterval) {
    effects.playSafe(Sounds::crab);
    effects.playSafe(Sounds::shark);  // another effect is not held back
    EXPECT_EQ(sounds.startLog().size(), 2u);
    clock.runUntil(60, 1);
    effects.playSafe(Sounds::crab, 50);
    EXPECT_EQ(startsOf("crab"), 2u);
    // Once the earlier copy has ended, the effect plays again at once.
    clock.runUntil(500);
    effects.playSafe(Sounds::crab);
    effects.play(Sounds::crab);  // the plain play has no guard
    EXPECT_EQ(startsOf("crab"), 4u);
}

TEST_F(EffectsPlayerTest, GroupsPickTheirMemberByTheRandomValue) {
    // The values fit three equal shares: 0.34 * 3 = 1.02 picks the second member and 0.67 * 3 =
    // 2.01 the third. A random value of exactly 1.0 would point one past the end, so it must still
    // give the last member.
    const struct {
        double random;
        const char* bomb;
        const char* spring;
    } cases[] = {{0.0, "bomb_1", "spring_1"}, {0.34, "bomb_2", "spring_2"}, {0.67, "bomb_3", "spring_3"},
                 {0.999, "bomb_3", "spring_3"}, {1.0, "bomb_3", "spring_3"}};
    for (const auto& c : cases) {
        nextRandom = c.random;
        effects.playRandom(Sounds::BOMB);
        effects.playRandom(Sounds::SPRING);
        ASSERT_GE(sounds.startLog().size(), 2u);
        EXPECT_EQ(sounds.startLog()[sounds.startLog().size() - 2], c.bomb) << c.random;
        EXPECT_EQ(sounds.startLog().back(), c.spring) << c.random;
    }
    effects.playRandom({});  // an empty list plays nothing
    EXPECT_EQ(sounds.startLog().size(), 10u);
}

TEST_F(EffectsPlayerTest, SafeRandomGuardsTheChosenMember) {
    nextRandom = 0.5;
    effects.playSafeRandom(Sounds::BOMB);
    clock.runUntil(40, 1);
    effects.playSafeRandom(Sounds::BOMB);  // bomb_2 again within 100 ms
    nextRandom = 0.0;
    // The guard looks at the chosen name, not at the group, so another member may start at the
    // same moment.
    effects.playSafeRandom(Sounds::BOMB);  // bomb_1 is free
    EXPECT_EQ(startsOf("bomb_2"), 1u);
    EXPECT_EQ(startsOf("bomb_1"), 1u);
}

// Built without a random source, so the player uses its own. Comparing sets checks both
// directions: each member came up at least once and no other name did. With an even pick, 300
// plays make a missed member practically impossible.
TEST(EffectsPlayerRandomTest, TheDefaultRandomPicksEveryMemberAndNothingElse) {
    test::MediaTestClock clock;
    HeadlessSoundSystem sounds{"/nonexistent"};
    for (const std::string& name : Sounds::SPRING) sounds.define(name, 10);
    EffectsPlayer effects(sounds);
    for (int i = 0; i < 300; ++i) effects.playRandom(Sounds::SPRING);
    const std::set<std::string> picked(sounds.startLog().begin(), sounds.startLog().end());
    EXPECT_EQ(picked, std::set<std::string>(Sounds::SPRING.begin(), Sounds::SPRING.end()));
}

TEST_F(EffectsPlayerTest, MutingCutsEveryPlayingEffectAndUnmutingStartsNothing) {
    effects.play(Sounds::button);
    effects.play(Sounds::cannon_shoots);
    // Taken before muting, so the channels can still be checked after the player has let go of
    // them.
    auto playing = sounds.playingChannels();
    effects.setMuted(true);
    EXPECT_TRUE(effects.muted());
    EXPECT_EQ(effects.playingCount(), 0u);
    for (const auto& channel : playing) EXPECT_FALSE(channel->isPlaying());

    effects.play(Sounds::button);
    effects.playSafe(Sounds::medal);
    effects.playRandom(Sounds::BOMB);
    // Only the two starts from before the mute. The three muted calls are dropped, not kept for
    // later, which is why unmuting starts nothing.
    EXPECT_EQ(sounds.startLog().size(), 2u);  // silent while muted

    effects.setMuted(false);
    EXPECT_EQ(sounds.playingCount(), 0u);
    effects.play(Sounds::button);  // and back
    EXPECT_EQ(sounds.playingCount(), 1u);
}

TEST_F(EffectsPlayerTest, PlayAfterHonoursTheMuteStateWhenItFires) {
    effects.playAfter(300, Sounds::collect_star);
    effects.playAfter(600, Sounds::nut_completed);
    effects.setMuted(true);
    clock.runUntil(350);
    EXPECT_EQ(startsOf("collect_star"), 0u);  // still muted when it fired
    effects.setMuted(false);
    clock.runUntil(590);
    EXPECT_EQ(startsOf("nut_completed"), 0u);
    clock.runUntil(610);
    EXPECT_EQ(startsOf("nut_completed"), 1u);  // unmuted by then
}

TEST_F(EffectsPlayerTest, PendingDelayedEffectsDieWithThePlayer) {
    {
        EffectsPlayer shortLived(sounds);
        shortLived.playAfter(100, Sounds::crab);
        shortLived.play(Sounds::crab);
    }
    // 600 ms is past both the 100 ms timer and the 400 ms effect, so either callback would have
    // had its chance to run. The single start is the direct play.
    clock.runUntil(600);  // neither the timer nor the end notice reaches the gone player
    EXPECT_EQ(startsOf("crab"), 1u);
}

}  // namespace

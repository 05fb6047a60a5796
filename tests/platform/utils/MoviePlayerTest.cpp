/*
 * Checks a player that moves a clip from one frame to another, one frame per runtime tick,
 * forwards or backwards. Executing shows the first frame at once, and completion is reported one
 * tick after the target frame appears. A clip has at most one active player, kept in a registry,
 * and starting another cancels the one before it. The rest covers cancelling, detaching the clip
 * at the end, and who keeps a clip alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "platform/ManualRuntime.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/DisplayContainer.h"
#include "platform/utils/MoviePlayer.h"

using namespace boltreef::platform;
using boltreef::platform::display::AnimatedClip;
using boltreef::platform::utils::MoviePlayer;

namespace {

class MoviePlayerTest : public ::testing::Test {
protected:
    void SetUp() override { clip->setTotalFrames(5); }

    // Frames shown after each tick, until `ticks` have run.
    std::vector<int> framesOver(int ticks) {
        std::vector<int> frames;
        for (int i = 0; i < ticks; ++i) {
            // The tick comes before the reading, so the first entry is the frame after one tick;
            // the frame shown at the start is not in the list.
            rt.stepFrame();
            frames.push_back(clip->currentFrame());
        }
        return frames;
    }

    ManualRuntime rt;
    std::shared_ptr<AnimatedClip> clip = std::make_shared<AnimatedClip>();
    int completions = 0;
};

}  // namespace

TEST_F(MoviePlayerTest, StepsOneFramePerTickAndCompletesTheTickAfterTheLastStep) {
    struct Case {
        int from, to;
        std::vector<int> frames;  // after each tick
        int completedAfterTick;
    };
    // From 1 to 3 two ticks show 2 and 3, and the third only reports completion. Target 9 is cut
    // to the clip's 5 frames: four steps, then completion on tick 5.
    for (const Case& c : {
             Case{1, 3, {2, 3, 3, 3}, 3},
             Case{5, 2, {4, 3, 2, 2}, 4},
             Case{2, 0, {3, 4, 5, 5}, 4},  // 0: the last frame
             Case{4, 4, {4, 4}, 1},        // already there: completes on the first tick
             Case{1, 9, {2, 3, 4, 5, 5}, 5},  // past the end: stops at the last frame
         }) {
        completions = 0;
        int completedAt = 0;
        int tick = 0;
        MoviePlayer player(clip, c.from, c.to);
        player.onPlayComplete([&] { completedAt = tick; });
        player.execute();
        EXPECT_EQ(clip->currentFrame(), std::clamp(c.from, 1, 5));
        EXPECT_FALSE(clip->isPlaying());  // held still: only the player moves it
        std::vector<int> frames;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            // Raised before the step, because the completion listener reads it while the step
            // runs.
            ++tick;
            rt.stepFrame();
            frames.push_back(clip->currentFrame());
        }
        EXPECT_EQ(frames, c.frames) << c.from << " -> " << c.to;
        EXPECT_EQ(completedAt, c.completedAfterTick) << c.from << " -> " << c.to;
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST_F(MoviePlayerTest, ASecondPlayerOnTheClipCancelsTheFirst) {
    MoviePlayer first(clip, 1, 5);
    MoviePlayer second(clip, 3, 1);
    int firstDone = 0, secondDone = 0;
    first.onPlayComplete([&] { ++firstDone; }).execute();
    rt.stepFrame();
    EXPECT_EQ(MoviePlayer::activePlayerOf(clip.get()), &first);
    // The second player does not go on from frame 2, where the first one stood; it jumps to its
    // own start, 3.
    second.onPlayComplete([&] { ++secondDone; }).execute();
    EXPECT_EQ(MoviePlayer::activePlayerOf(clip.get()), &second);
    EXPECT_FALSE(first.isPlaying());
    // Two ticks reach frame 1 and the third completes. The extra ticks would show the first player
    // moving the clip if it were still listening.
    EXPECT_EQ(framesOver(6), (std::vector<int>{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(MoviePlayer::activePlayerOf(clip.get()), nullptr);
}

TEST_F(MoviePlayerTest, PlayVariantsStartFromTheCurrentFrame) {
    MoviePlayer player(clip);
    clip->gotoAndStop(3);
    player.playToEnd();
    EXPECT_EQ(framesOver(3), (std::vector<int>{4, 5, 5}));
    player.playToStart();
    // Going back from 5, three ticks only get to 2, so this run is still under way when playTo
    // takes over from that frame.
    EXPECT_EQ(framesOver(3), (std::vector<int>{4, 3, 2}));
    player.playTo(4);
    EXPECT_EQ(framesOver(2), (std::vector<int>{3, 4}));
    // With an explicit start the clip jumps there at once, without a tick.
    player.play(5, 5);
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(MoviePlayerTest, StopDisposeAndDestructionCancelWithoutCompletion) {
    auto other = std::make_shared<AnimatedClip>();
    other->setTotalFrames(5);
    {
        MoviePlayer a(clip, 1, 5), b(other, 1, 5);
        a.onPlayComplete([this] { ++completions; }).execute();
        b.onPlayComplete([this] { ++completions; }).execute();
        // Cancels only the player on this clip; the one on `other` goes on. A cancelled player can
        // be executed again, as the next lines do.
        MoviePlayer::disposeClip(clip);
        EXPECT_FALSE(a.isPlaying());
        EXPECT_TRUE(b.isPlaying());
        a.execute();
        MoviePlayer::disposeAllClips();
        EXPECT_FALSE(a.isPlaying());
        EXPECT_FALSE(b.isPlaying());
        b.execute();
        b.stop();
        a.execute();
    }  // `a` still playing: going away cancels it
    EXPECT_EQ(MoviePlayer::activePlayerOf(clip.get()), nullptr);
    // Each cancelled player must also have removed its frame listener, or a tick would reach a
    // player that no longer exists.
    EXPECT_EQ(rt.runtime().frames().listenerCount(), 0u);
    // A full run from 1 to 5 needs four steps and a completion tick, so six ticks would bring out
    // any run that survived.
    rt.stepFrames(6);
    EXPECT_EQ(completions, 0);
    EXPECT_THROW(MoviePlayer(nullptr), boltreef::common::errors::NullPointerError);
}

TEST_F(MoviePlayerTest, DetachOnCompleteRemovesTheClipBeforeListenersRun) {
    auto parent = std::make_shared<display::DisplayContainer>();
    parent->addChild(clip);
    MoviePlayer player(clip, 4, 5);
    bool detachedWhenNotified = false;
    player.detachOnComplete().onPlayComplete([&] { detachedWhenNotified = clip->parent() == nullptr; }).execute();
    // The first tick shows frame 5 and the second completes. The fixture's own pointer keeps the
    // clip alive after it leaves the parent, so the listener can still ask for it.
    rt.stepFrames(2);
    EXPECT_TRUE(detachedWhenNotified);
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(MoviePlayerTest, RegistryDoesNotKeepClipsAlive) {
    std::weak_ptr<AnimatedClip> watch = clip;
    {
        MoviePlayer player(clip, 1, 2);
        player.execute();
        // Gives up the fixture's ownership, so from here only the player can hold the clip. Had
        // the registry held it too, the weak pointer would not expire after the block.
        clip.reset();
        rt.stepFrames(2);  // the player keeps its clip until it is done
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

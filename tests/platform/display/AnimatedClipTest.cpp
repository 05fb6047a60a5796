/*
 * Tests AnimatedClip timelines: moving between frames, labels, nested clips and what the display
 * list holds on each frame. Frames count from 1. A clip is built by adding instances, placing them
 * on frames by id and then calling refreshFrame() to show the current one. After that, either the
 * test moves the clip itself or Stage::advanceFrame() moves the clips that are on the stage.
 */
#include <gtest/gtest.h>

#include "common/errors/ContractErrors.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::platform::display;

namespace {

std::shared_ptr<VectorShape> dot() {
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 4, 4);
    return shape;
}

// A clip of `frames` frames, one instance placed at x = frame number on each.
std::shared_ptr<AnimatedClip> counter(int frames) {
    // Since x equals the frame number, reading the child's x tells which frame's placement was
    // really applied, apart from what currentFrame() reports.
    auto clip = std::make_shared<AnimatedClip>();
    int id = clip->addInstance(dot());
    for (int f = 1; f <= frames; ++f) clip->place(f, id, Matrix{1, 0, 0, 1, double(f), 0});
    clip->refreshFrame();
    return clip;
}

}  // namespace

// Gotos outside the range land on the nearest end: 0 gives 1 and 99 gives 5. nextFrame() and
// prevFrame() stop at the ends too, and only advancing the timeline wraps from 5 to 1.
TEST(AnimatedClipTest, StepsFramesAndClampsGotos) {
    auto clip = counter(5);
    EXPECT_EQ(clip->totalFrames(), 5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(clip->getChildAt(0)->x(), 1);
    clip->gotoAndStop(4);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_DOUBLE_EQ(clip->getChildAt(0)->x(), 4);
    clip->nextFrame();
    clip->nextFrame();  // stays on the last
    EXPECT_EQ(clip->currentFrame(), 5);
    clip->gotoAndStop(0);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndPlay(99);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_TRUE(clip->isPlaying());
    clip->advanceTimeline();  // loops
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST(AnimatedClipTest, LabelsNameFramesAndUnknownLabelsFail) {
    auto clip = counter(10);
    clip->addFrameLabel(1, "#");
    clip->addFrameLabel(3, "#-");
    clip->addFrameLabel(6, "open");
    clip->gotoAndStop("open");
    EXPECT_EQ(clip->currentFrame(), 6);
    EXPECT_EQ(clip->currentFrameLabel(), "open");
    // Frame 5 has no label of its own, so currentFrameLabel() is empty, while currentLabel() gives
    // the latest one at or before it, set on frame 3.
    clip->gotoAndStop(5);
    EXPECT_EQ(clip->currentLabel(), "#-");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    ASSERT_EQ(clip->labels().size(), 3u);
    EXPECT_EQ(clip->labels()[1].name, "#-");
    EXPECT_EQ(clip->labels()[1].frame, 3);
    EXPECT_THROW(clip->gotoAndPlay("missing"), boltreef::common::errors::ArgumentError);
}

TEST(AnimatedClipTest, NestedClipsRunTheirOwnTimelinesOnTheStage) {
    auto stage = std::make_shared<Stage>();
    auto outer = std::make_shared<AnimatedClip>();
    auto inner = counter(4);
    int innerId = outer->addInstance(inner);
    int markId = outer->addInstance(dot());
    // Placed on every outer frame, the inner clip is never taken off, so its timeline runs on
    // without a restart.
    for (int f = 1; f <= 10; ++f) outer->place(f, innerId);
    outer->place(10, markId);
    outer->refreshFrame();
    stage->addChild(outer);
    std::vector<int> innerFrames;
    for (int tick = 0; tick < 9; ++tick) {
        stage->advanceFrame();
        innerFrames.push_back(inner->currentFrame());
    }
    EXPECT_EQ(outer->currentFrame(), 10);
    // Both clips start on frame 1 and move once a tick. After nine ticks the outer one is on 10,
    // while the inner one has wrapped after 4 twice.
    EXPECT_EQ(innerFrames, (std::vector<int>{2, 3, 4, 1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(outer->numChildren(), 2);  // the mark shows on frame 10 only
    // The tenth tick wraps the outer clip to frame 1, where the mark has no placement, so it
    // leaves the display list.
    stage->advanceFrame();
    EXPECT_EQ(outer->numChildren(), 1);
    EXPECT_EQ(outer->currentFrame(), 1);
}

TEST(AnimatedClipTest, InstancesLeaveAndComeBackRestartedWhileCodeChildrenStay) {
    auto clip = std::make_shared<AnimatedClip>();
    auto nested = counter(3);
    int id = clip->addInstance(nested);
    clip->place(1, id);
    // Frame 2 is left without a placement, and that gap is what removes the nested clip.
    clip->place(3, id);
    clip->setTotalFrames(3);
    clip->refreshFrame();
    auto extra = dot();
    clip->addChild(extra);
    // Moved off frame 1 on purpose, so that the restart on its return can be seen.
    nested->gotoAndStop(3);
    clip->gotoAndStop(2);
    EXPECT_EQ(nested->parent(), nullptr);
    EXPECT_EQ(extra->parent(), clip.get());
    clip->gotoAndStop(3);
    EXPECT_EQ(nested->parent(), clip.get());
    EXPECT_EQ(nested->currentFrame(), 1);
    EXPECT_EQ(clip->getChildIndex(nested), 0);  // timeline children sit below code-added ones
}

// The clip is never added to the stage, so a stage tick must not reach it.
TEST(AnimatedClipTest, OffStageClipsDoNotAdvance) {
    auto stage = std::make_shared<Stage>();
    auto clip = counter(3);
    stage->advanceFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
}

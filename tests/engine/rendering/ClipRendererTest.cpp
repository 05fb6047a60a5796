/*
 * Checks how clip renderers move through their frames under an engine's ticks. FrameLogRenderer
 * records each frame shown, so a test compares the whole sequence and not just the last frame.
 * Playing registers a listener that joins at the end of a tick, and the expected tick numbers
 * allow for that. The last tests cover the base class, which cannot show a frame, and
 * VectorClipRenderer, which drives nested clips together.
 */
#include <gtest/gtest.h>

#include "common/errors/ContractErrors.h"
#include "common/utils/Random.h"
#include "engine/ClipFixtures.h"
#include "engine/core/EngineTestSupport.h"
#include "engine/core/Entity.h"
#include "engine/rendering/FrameLogRenderer.h"
#include "engine/rendering/VectorClipRenderer.h"

using namespace boltreef::engine;
using boltreef::platform::display::AnimatedClip;
using boltreef::platform::display::DisplayContainer;
using fixtures::FrameLogRenderer;

namespace {

class ClipRendererTest : public ::testing::Test, protected core::testing::EngineFixture {
protected:
    // A started engine holding the renderer; the tick of completion is noted.
    std::shared_ptr<FrameLogRenderer> started(int total, int startFrame = 1) {
        auto renderer = std::make_shared<FrameLogRenderer>(total);
        renderer->setCurrentFrame(startFrame);
        // Setting the start frame may itself be logged, so the log is emptied to hold only what
        // playing shows.
        renderer->shown.clear();
        renderer->onPlayComplete([this] { completedAt.push_back(engine->currentTick()); });
        engine->addComponent(renderer);
        engine->start();
        engine->doStepsForce(1);  // nothing plays yet: from here a listener joins at the end of the next tick
        return renderer;
    }
    std::vector<std::uint32_t> completedAt;
};

}  // namespace

TEST_F(ClipRendererTest, PlayToStepsOneFramePerTickAndCompletesInTheTickThatFindsTheEnd) {
    struct Case {
        const char* what;
        int total, start;
        std::function<void(rendering::ClipRenderer&)> play;
        std::vector<int> shown;
        int ticksToComplete;  // counted from the first tick the renderer plays in
    };
    // Completion takes one tick more than the frames shown, because the end is found in the tick
    // after the last frame. From 1 of 5, four ticks show 2 to 5 and the fifth completes; already
    // at the end, the first tick completes.
    const std::vector<Case> cases = {
        {"forward from 1 of 5", 5, 1, [](auto& r) { r.playForward(); }, {2, 3, 4, 5}, 5},
        {"reverse from 4 of 10", 10, 4, [](auto& r) { r.playReverse(); }, {3, 2, 1}, 4},
        {"already at the end", 5, 5, [](auto& r) { r.playForward(); }, {}, 1},
        {"to a frame beyond the last", 5, 3, [](auto& r) { r.playTo(99); }, {4, 5}, 3},
        {"to a frame below the first", 5, 2, [](auto& r) { r.playTo(-3); }, {1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        completedAt.clear();
        // started() starts the fixture's engine, so each case needs a new one.
        engine = std::make_shared<core::Engine>();
        auto renderer = started(c.total, c.start);
        c.play(*renderer);
        // The engine stands at tick 1, so the renderer joins at the end of tick 2, and the first
        // case completes in tick 2 + 5 = 7.
        const std::uint32_t joinTick = engine->currentTick() + 1;  // joins at the end of this tick
        // Runs well past the slowest case, so that a second completion would be caught too.
        engine->doStepsForce(12);
        EXPECT_EQ(renderer->shown, c.shown);
        ASSERT_EQ(completedAt.size(), 1u);
        EXPECT_EQ(completedAt[0], joinTick + c.ticksToComplete);
        EXPECT_FALSE(renderer->isPlaying());
    }
}

TEST_F(ClipRendererTest, LoopsWrapAndSettingTheFrameClampsAndStops) {
    auto renderer = started(4, 3);
    renderer->autoPlay();
    engine->doStepsForce(5);  // joins, then 4, 1, 2, 3
    EXPECT_EQ(renderer->shown, (std::vector<int>{4, 1, 2, 3}));
    EXPECT_TRUE(renderer->isPlaying());

    const std::pair<int, int> clamps[] = {{0, 1}, {-7, 1}, {99, 4}, {2, 2}};
    for (auto [asked, expected] : clamps) {
        // Playing is started again for each pair, because setting the frame stops it and the check
        // below would otherwise prove nothing.
        renderer->autoPlay();
        renderer->setCurrentFrame(asked);
        EXPECT_EQ(renderer->currentFrame(), expected) << asked;
        EXPECT_FALSE(renderer->isPlaying()) << asked;
    }
    renderer->shown.clear();
    renderer->setCurrentFrame(2);  // the same frame is not shown again
    renderer->prevFrame();
    renderer->prevFrame();  // wraps to the last
    renderer->nextFrame();
    EXPECT_EQ(renderer->shown, (std::vector<int>{1, 4, 1}));
    EXPECT_TRUE(completedAt.empty());  // looping never completes
}

TEST_F(ClipRendererTest, ARandomStartFrameThenALoopGoesOnFromThere) {
    // A fixed seed makes the 40 draws the same in every run. The set must equal 1 to 6, so a
    // missing frame fails as well as one out of range.
    boltreef::common::utils::Random::shared().seed(7);
    std::set<int> starts;
    for (int i = 0; i < 40; ++i) {
        FrameLogRenderer renderer(6);
        renderer.gotoRandomFrame();
        starts.insert(renderer.currentFrame());
    }
    EXPECT_EQ(starts, (std::set<int>{1, 2, 3, 4, 5, 6}));

    auto renderer = started(6);
    const int from = renderer->gotoRandomFrame().autoPlay().currentFrame();
    // The first tick only takes the listener in and the second moves one frame on, with frame 6
    // wrapping to 6 % 6 + 1 = 1.
    engine->doStepsForce(2);
    EXPECT_EQ(renderer->currentFrame(), from % 6 + 1);
}

TEST_F(ClipRendererTest, PlayingBeforeTheEngineStartsBeginsOnceInTheTree) {
    auto renderer = std::make_shared<FrameLogRenderer>(3);
    renderer->autoPlay();
    engine->addComponent(renderer);
    engine->start();
    engine->doStepsForce(3);  // tick 1 takes it in
    // The listener was registered before the first tick, so it needs no joining tick of its own:
    // tick 2 shows frame 2 and tick 3 shows frame 3.
    EXPECT_EQ(renderer->shown, (std::vector<int>{2, 3}));
}

TEST_F(ClipRendererTest, RemoveOnCompleteTakesTheRendererOutOfItsParent) {
    auto entity = std::make_shared<core::Entity>();
    auto renderer = std::make_shared<FrameLogRenderer>(3);
    renderer->removeOnComplete().playForward();
    entity->addComponent(renderer);
    engine->addComponent(entity);
    engine->start();
    // Tick 1 takes in the tree, ticks 2 and 3 show frames 2 and 3, and tick 4 finds the end and
    // removes the renderer. The fifth lets its listener leave the list.
    engine->doStepsForce(5);
    EXPECT_EQ(renderer->parent(), nullptr);
    EXPECT_TRUE(renderer->isDisposed());
    EXPECT_EQ(engine->processManager().processorCount(), 0u);
}

TEST_F(ClipRendererTest, TheBaseClassCannotShowAFrame) {
    rendering::ClipRenderer renderer(std::make_shared<DisplayContainer>());
    EXPECT_EQ(renderer.totalFrames(), 0);
    EXPECT_THROW(renderer.nextFrame(), boltreef::common::errors::NotImplementedError);
}

TEST_F(ClipRendererTest, VectorClipRendererDrivesEveryNestedClipToTheSameFrame) {
    auto sprite = std::make_shared<DisplayContainer>();
    auto longer = fixtures::counterClip(6), shorter = fixtures::counterClip(3);
    sprite->addChild(longer);
    auto wrapped = std::make_shared<DisplayContainer>();
    // The shorter clip sits one level deeper, so the renderer must search the whole tree and not
    // only the direct children.
    wrapped->addChild(shorter);
    sprite->addChild(wrapped);
    // Leaves the clip playing at frame 4, so the checks below can tell that the renderer rewinds
    // and stops it.
    longer->gotoAndPlay(4);

    rendering::VectorClipRenderer renderer(sprite);
    // The longest clip sets the total: 6, not 3.
    EXPECT_EQ(renderer.totalFrames(), 6);
    EXPECT_EQ(renderer.clips().size(), 2u);
    EXPECT_EQ(longer->currentFrame(), 1);
    EXPECT_FALSE(longer->isPlaying());
    renderer.setCurrentFrame(5);
    EXPECT_EQ(longer->currentFrame(), 5);
    EXPECT_EQ(shorter->currentFrame(), 3);  // holds its last frame
    EXPECT_FALSE(shorter->isPlaying());

    auto still = std::make_shared<DisplayContainer>();
    // A sprite without any clips counts as a single still frame, not as zero frames.
    EXPECT_EQ(rendering::VectorClipRenderer(still).totalFrames(), 1);
}

#include <gtest/gtest.h>

#include "engine/core/EngineTestSupport.h"
#include "engine/rendering/FrameLogRenderer.h"
#include "engine/rendering/RandomAnimations.h"

using namespace boltreef::engine;
using fixtures::FrameLogRenderer;

namespace {

class RandomAnimationsTest : public ::testing::Test, protected core::testing::EngineFixture {};

}  // namespace

// Period 100 ms is a timer of 3 ticks; a 4-frame item started at frame 1 shows 2, 3, 4 and completes in the tick after.
TEST_F(RandomAnimationsTest, OneItemPlaysAndFiresWhileItPlaysDoNothing) {
    auto item = std::make_shared<FrameLogRenderer>(4);
    auto animations = std::make_shared<rendering::RandomAnimations>(100, 2);
    animations->addItem(item);
    EXPECT_EQ(item->currentFrame(), 4);  // rests on its last frame
    engine->addComponents({item, animations});
    engine->start();

    engine->doStepsForce(4);  // the timer joins in tick 1 and fires in tick 4
    EXPECT_EQ(animations->playingCount(), 1u);
    EXPECT_EQ(item->currentFrame(), 1);
    EXPECT_TRUE(item->isPlaying());
    engine->doStepsForce(3);  // ticks 5-7 show 2, 3, 4; tick 7 fires while it plays: nothing changes
    EXPECT_EQ(animations->playingCount(), 1u);
    EXPECT_EQ(item->currentFrame(), 4);
    EXPECT_TRUE(item->isPlaying());
    engine->doStepsForce(1);  // it completes in tick 8 and stays on its last frame
    EXPECT_EQ(animations->playingCount(), 0u);
    EXPECT_FALSE(item->isPlaying());
    EXPECT_EQ(item->currentFrame(), 4);
    engine->doStepsForce(2);  // tick 10 starts it again
    EXPECT_TRUE(item->isPlaying());
}

TEST_F(RandomAnimationsTest, NoMoreThanTheMaximumPlayAtOnceAndDisposalDropsTheListeners) {
    std::vector<std::shared_ptr<FrameLogRenderer>> items;
    auto animations = std::make_shared<rendering::RandomAnimations>(10, 2);  // fires every tick
    for (int i = 0; i < 6; ++i) {
        items.push_back(std::make_shared<FrameLogRenderer>(60));
        animations->addItem(items.back());
        engine->addComponent(items.back());
    }
    engine->addComponent(animations);
    engine->start();
    engine->doStepsForce(40);
    EXPECT_EQ(animations->playingCount(), 2u);
    int playing = 0;
    for (const auto& item : items) playing += item->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 2);

    engine->removeComponent(*animations);
    for (const auto& item : items) EXPECT_EQ(item->playCompleteEvent().listenerCount(), 0u);
}

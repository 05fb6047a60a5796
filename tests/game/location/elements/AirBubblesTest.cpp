/*
 * Checks the life of a single bubble and the limits on how many are made. A bubble is stepped by
 * hand until step() returns false, while the controller found in the engine is asked for its
 * counts in a running level. Falling bodies, currents and blasts add bubbles through that
 * controller, as do presses on the sea, and those sources respect the limit of 100 differently.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "game/location/LocationFixture.h"
#include "game/location/elements/airbubbles/AirBubble.h"
#include "game/location/elements/airbubbles/AirBubblesController.h"
#include "physics/actions/Explosion.h"
#include "platform/display/Stage.h"

using namespace boltreef;
using game::location::elements::airbubbles::AirBubble;
using game::location::elements::airbubbles::AirBubblesController;

namespace {

class AirBubblesTest : public tests::LocationFixture {
protected:
    static AirBubblesController& bubbles() { return *AirBubblesController::find(*GameLocation::current().engine); }
    // The fish breathe bubbles whenever they like; these counts are about everything else.
    GameLocation& startWithoutFish(std::string_view content) {
        // Removes fish until the lookup by name finds none. The loop ends because a removed fish
        // is no longer found.
        auto& location = start(content);
        while (auto fish = location.engine->getComponentByName("fish")) fish->removeSelf();
        return location;
    }
};

}  // namespace

TEST_F(AirBubblesTest, ABubbleGrowsFromATenthSinksABitThenRisesFasterAndFadesOutWithinAHundredTicks) {
    AirBubble bubble;
    // The bubble starts at (100, 600) and is to grow to a scale of 0.7. From 0.1 that takes 6
    // steps, an average of 0.1 a step, as checked at tick 6 below.
    bubble.start(100, 600, 0.7, 0, 1, nullptr);
    EXPECT_DOUBLE_EQ(bubble.picture()->scaleX(), 0.1);
    EXPECT_DOUBLE_EQ(bubble.targetVerticalVelocity(), -3.4);
    ASSERT_TRUE(bubble.step(nullptr));
    EXPECT_DOUBLE_EQ(bubble.picture()->y(), 601) << "sinks a pixel first";
    EXPECT_DOUBLE_EQ(bubble.picture()->x(), 100) << "sin(0): no swing yet";
    // Starts at 1 because the step asserted above already counts.
    int ticks = 1;
    double fastest = 0;
    double lastY = bubble.picture()->y();
    while (bubble.step(nullptr)) {
        ++ticks;
        // y shrinks as the bubble rises, so the previous y minus the current one is the climb in
        // this tick.
        fastest = std::max(fastest, lastY - bubble.picture()->y());
        lastY = bubble.picture()->y();
        if (ticks == 6) EXPECT_NEAR(bubble.picture()->scaleX(), 0.7, 1e-9);
    }
    EXPECT_NEAR(bubble.picture()->scaleX(), 0.7, 1e-9) << "grown no further";
    EXPECT_NEAR(fastest, 3.4, 0.21);
    // The two bounds allow 99 to 101 steps, so the bubble ends by its age; it started at y 600 and
    // could otherwise end by reaching the top.
    EXPECT_LE(ticks, 101);
    EXPECT_GE(ticks, 99) << "faded out, not out at the top";
    EXPECT_FALSE(bubble.picture()->visible());
}

TEST_F(AirBubblesTest, MovingBodiesTubesAndImpactsStopAtAHundredBubblesWhilePressesGoOn) {
    auto& location = startWithoutFish("<item id='McBall1' x='200' y='100'/><item id='McTube' x='300' y='300'/>");
    auto stage = std::make_shared<platform::display::Stage>();
    stage->addChild(location.content);
    tick(10);
    EXPECT_GT(bubbles().currentBubbleCount(), 0) << "the falling ball and the current make some";
    // Tops the count up to exactly the limit: with 12 alive it asks for 88.
    bubbles().addBubblesToPoint({350, 400}, AirBubblesController::MAX_BUBBLE_COUNT - bubbles().currentBubbleCount());
    ASSERT_EQ(bubbles().currentBubbleCount(), 100);
    // The ball and the tube are still at work in this tick, yet the count must stay where it is.
    tick();
    EXPECT_EQ(bubbles().currentBubbleCount(), 100);
    stage->pointerDown(600, 100);  // open sea
    // No tick lies between the press and the count, so the bubbles above 100 are the ones made by
    // the press.
    const int made = bubbles().currentBubbleCount() - 100;
    EXPECT_GE(made, 3);
    EXPECT_LE(made, 10);
    EXPECT_GT(bubbles().poolSize(), 100) << "presses may grow the pool";
    stage->removeChildren();
    // 110 ticks outlast the roughly 100 ticks a bubble lives, so what remains was made later.
    tick(110);
    EXPECT_LT(bubbles().currentBubbleCount(), 20) << "the old ones are gone";
}

TEST_F(AirBubblesTest, AFractionalCountRoundsUpAndABlastAsksForThirty) {
    auto& location = startWithoutFish("");
    const int before = bubbles().currentBubbleCount();
    bubbles().addBubblesToPoint({350, 300}, 2.5);
    EXPECT_EQ(bubbles().currentBubbleCount(), before + 3);
    // The blast adds 30 to the 3 from the rounded 2.5, which gives 33. No tick runs in between, so
    // none can fade meanwhile.
    physics::actions::Explosion(location.world, {350, 300}).execute();
    EXPECT_EQ(bubbles().currentBubbleCount(), before + 33);
}

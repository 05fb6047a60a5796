/*
 * Plays small levels built from XML strings and checks how vanishing blocks, bombs and springs
 * react to taps and touches. Each test starts a level, advances it with tick() and then looks at
 * actors by name, where the name is the item's id followed by its index in the level. Elements
 * change behaviour by swapping their state or renderer object, so both are fetched again after
 * ticking. Screen coordinates are used throughout: y grows downwards and a negative vertical speed
 * means moving up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/LocationFixture.h"
#include "game/location/components/EntityRemover.h"
#include "game/location/elements/bomb/BombActiveState.h"
#include "game/location/elements/bomb/BombIdleState.h"
#include "game/location/elements/disobject/DisObjectIdleState.h"
#include "game/location/elements/spring/SpringProcessor.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "physics/PhysicsBody.h"
#include "platform/display/Stage.h"

using namespace boltreef;
using game::location::ActorEntity;
using game::location::elements::spring::SpringProcessor;

namespace {

class ActiveElementsTest : public tests::LocationFixture {
protected:
    // Looks the actor up afresh on each call, because the state object is replaced when an element
    // switches. A missing actor gives false, just as a state of another type does.
    template <class State>
    bool inState(const std::string& name) {
        auto found = actor(name);
        return found && std::dynamic_pointer_cast<State>(found->state()) != nullptr;
    }
};

}  // namespace

TEST_F(ActiveElementsTest, ATapOnAVanishingBlockIsRecordedAndCarriedOutInTheNextTick) {
    auto& location = start("<item id='McPlayer' x='300' y='100'/><item id='McDisSquare1' x='300' y='200'/>");
    auto stage = std::make_shared<platform::display::Stage>();
    stage->addChild(location.content);
    tick(10);
    // Holding the pointer keeps the block alive after it has left the level, so its body and
    // parent can still be asked for below. The name is the id McDisSquare1 plus index 1.
    auto block = actor("McDisSquare11");
    const double nutRests = actor("McPlayer0")->position()->y;

    // A tap during the pause must leave no record, so the single record found after resuming can
    // come from the second tap alone.
    location.pause();
    stage->pointerDown(300, 200);
    stage->pointerUp(300, 200);
    EXPECT_TRUE(location.actionRecorder->records().empty());
    location.resume();

    const unsigned tapTick = location.engine->currentTick();
    stage->pointerDown(300, 200);
    stage->pointerUp(300, 200);
    ASSERT_EQ(location.actionRecorder->records().size(), 1u);
    const auto& record = location.actionRecorder->records().front();
    // A tap changes nothing by itself: it is stored for the following tick, which is why the block
    // is still idle until tick() runs.
    EXPECT_EQ(record.tick, tapTick + 1);
    EXPECT_EQ(static_cast<game::location::walkthrough::ActivateComponentAction&>(*record.action).path,
              "McDisSquare11/DisObjectIdleState1");
    EXPECT_TRUE(inState<game::location::elements::disobject::DisObjectIdleState>("McDisSquare11"));
    tick();
    EXPECT_TRUE(inState<game::location::components::EntityRemover>("McDisSquare11"));
    EXPECT_EQ(block->body(), nullptr);
    tick(15);
    EXPECT_GT(actor("McPlayer0")->position()->y, nutRests + 30);  // it fell through
    ASSERT_FALSE(sounds->startLog().empty());
    EXPECT_EQ(sounds->startLog().front(), "item_disappears");
    tick(60);
    EXPECT_EQ(block->parent(), nullptr);
    // The stage is local to the test, so the level's content is taken off it before it goes out of
    // scope.
    stage->removeChildren();
}

TEST_F(ActiveElementsTest, ABombArmsHalfASecondInAndThenGoesOffAtTheNextMovingTouch) {
    // The first ball lands at once and rests on the unarmed bomb; the second arrives later.
    auto& location = start("<item id='McBomb' x='300' y='400'/><item id='McBall1' x='300' y='350'/>"
                           "<item id='McBall1' x='290' y='40'/>");
    using game::location::elements::bomb::BombActiveState;
    using game::location::elements::bomb::BombIdleState;
    int lit = 0;
    // Stops at the tick in which the bomb leaves its idle state, or after 60 ticks if it never
    // does; lit then holds the number of the last tick run.
    for (int i = 0; i < 60 && inState<BombIdleState>("McBomb0"); ++i) {
        tick();
        lit = static_cast<int>(location.engine->currentTick());
    }
    ASSERT_TRUE(inState<BombActiveState>("McBomb0"));
    EXPECT_GT(lit, 16);  // armed at tick 16; the resting ball did not set it off
    // Index 1 is the ball lying on the bomb; the one that arrives later has index 2 and would be
    // McBall12.
    auto resting = actor("McBall11");
    // Six ticks for 200 ms is a rate of 30 a second, although one physics step covers 0.05
    // simulated seconds. Do not convert between the two.
    tick(6);  // the 200 ms fuse
    EXPECT_EQ(actor("McBomb0")->body(), nullptr);
    // The bomb's body is already gone, but the push shows in the ball's speed after one more step.
    tick();
    EXPECT_LT(resting->body()->linearVelocity().y, -30);  // blown up and away
    EXPECT_EQ(actor("McBomb0")->rotation()->value, 0);
    ASSERT_FALSE(sounds->startLog().empty());
    // rfind with start position 0 is a prefix test: whatever follows "bomb_" is accepted.
    EXPECT_EQ(sounds->startLog().back().rfind("bomb_", 0), 0u);
    // The actor outlives its body for a while, so the wait ends when the lookup by name finds
    // nothing, or after 60 ticks.
    for (int i = 0; i < 60 && actor("McBomb0") != nullptr; ++i) tick();
    EXPECT_EQ(actor("McBomb0"), nullptr);
}

TEST_F(ActiveElementsTest, ASpringSetsTheSpeedAlongItsAxisWhateverItWas) {
    // A box of 45 x 50 pixels of wood weighs 0.5, so it leaves at 150 / 0.5 = 300.
    auto& location = start("<item id='McBox1' x='300' y='300' w='45' h='50'/><item id='McBall1' x='500' y='300'/>");
    auto box = actor("McBox10")->body();
    auto ball = actor("McBall11")->body();
    ASSERT_NEAR(box->mass(), 0.5, 1e-6);
    // One throw: the body's speed before it, the spring's rotation, and the speed expected
    // afterwards.
    struct Case {
        physics::PhysicsBody* body;
        double rotation;
        common::geometry::Vector2 before;
        common::geometry::Vector2 after;
    };
    const double half = std::numbers::pi / 2;
    const Case cases[] = {
        {box.get(), 0, {0, 300}, {0, -300}},         // falling at 300: up at 300, not 0 or 600
        {box.get(), 0, {40, -900}, {40, -300}},      // already faster away: slowed to 300
        {box.get(), half, {0, 50}, {300, 50}},       // a quarter turn clockwise throws to the right
        {ball.get(), 0, {0, 0}, {0, -500}},          // light bodies leave at the most, 500
    };
    for (const Case& c : cases) {
        c.body->setLinearVelocity(c.before);
        // The speed along the spring's axis is replaced by 150 / mass, at most 500, and the part
        // across the axis is kept. At a quarter turn the axis points right, so {0, 50} becomes
        // {300, 50} for the box of mass 0.5.
        SpringProcessor::throwBody(c.rotation, 150, *c.body);
        const auto velocity = c.body->linearVelocity();
        EXPECT_NEAR(velocity.x, c.after.x, 1e-3);
        EXPECT_NEAR(velocity.y, c.after.y, 1e-3);
    }
    (void)location;
}

TEST_F(ActiveElementsTest, ABallDroppedOnASpringIsThrownBackUpAndTheSpringBounces) {
    start("<item id='McSpring' x='300' y='450'/><item id='McBall1' x='300' y='350'/>");
    auto ball = actor("McBall11");
    bool thrown = false;
    for (int i = 0; i < 30 && !thrown; ++i) {
        tick();
        // Falling gives a positive y speed, so passing -300 can only come from the throw.
        thrown = ball->body()->linearVelocity().y < -300;
    }
    EXPECT_TRUE(thrown);
    auto bounce = std::dynamic_pointer_cast<engine::rendering::BitmapClipRenderer>(actor("McSpring0")->renderer());
    ASSERT_NE(bounce, nullptr);
    EXPECT_TRUE(bounce->isPlaying());
    // Remembered for comparison, since the bouncing clip is to be swapped for the resting one when
    // it has played through.
    const auto frames = bounce->frames();
    // One tick more than the clip has frames, so that the swap has happened. The renderer is then
    // fetched anew, as the old pointer would still show the bounce.
    tick(bounce->totalFrames() + 1);
    auto idle = std::dynamic_pointer_cast<engine::rendering::BitmapClipRenderer>(actor("McSpring0")->renderer());
    EXPECT_NE(idle->frames(), frames);
    EXPECT_TRUE(idle->isPlaying());
    ASSERT_FALSE(sounds->startLog().empty());
    EXPECT_EQ(sounds->startLog().front().rfind("spring_", 0), 0u);
}

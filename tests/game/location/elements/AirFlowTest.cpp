/*
 * Follows an air vent from idle to blowing and checks the push it gives to bodies in its zone. A
 * tap or touch merely requests the switch, which takes effect ticks later by replacing the idle
 * state with the active one. The active state has its own sensor and hangs a radial force on a
 * body inside the zone, taking it off when the body leaves. Tests must therefore count ticks
 * exactly and fetch the state again after a switch.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/LocationFixture.h"
#include "game/location/elements/airflow/AirFlowActiveState.h"
#include "game/location/elements/airflow/AirFlowIdleState.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "physics/PhysicsBody.h"
#include "physics/forces/RadialMassRelativeForce.h"
#include "platform/display/Stage.h"

using namespace boltreef;
using game::location::elements::airflow::AirFlowActiveState;
using game::location::elements::airflow::AirFlowIdleState;
using physics::forces::RadialMassRelativeForce;

namespace {

class AirFlowTest : public tests::LocationFixture {
protected:
    // Gives null if the actor is in a state of another type, which tells the phases apart. The
    // actor itself must exist, as its pointer is used unchecked.
    template <class State>
    static std::shared_ptr<State> stateOf(const std::string& name) {
        return std::dynamic_pointer_cast<State>(actor(name)->state());
    }
    // The push is a component of the pushed body, not of the vent, so null means that the body is
    // not being blown at.
    static std::shared_ptr<RadialMassRelativeForce> pushOn(const std::string& name) {
        return actor(name)->body()->getComponentByType<RadialMassRelativeForce>();
    }
};

// A vent on the floor at (350, 450) blowing up; one ball sits high in its zone, clear of the vent.
constexpr const char* VENT = "<item id='McAirFlow' x='350' y='450'/><item id='McBall1' x='350' y='330'/>";

}  // namespace

TEST_F(AirFlowTest, ATapIsRecordedAndTheVentBlowsInTheTickAfterItRuns) {
    auto& location = start(VENT);
    auto stage = std::make_shared<platform::display::Stage>();
    stage->addChild(location.content);
    const unsigned tapTick = location.engine->currentTick();
    stage->pointerDown(350, 470);
    stage->pointerUp(350, 470);
    ASSERT_EQ(location.actionRecorder->records().size(), 1u);
    const auto& record = location.actionRecorder->records().front();
    // Recorded for the tick after the tap, so that a replay can run the same action at the same
    // moment.
    EXPECT_EQ(record.tick, tapTick + 1);
    EXPECT_EQ(static_cast<game::location::walkthrough::ActivateComponentAction&>(*record.action).path, "McAirFlow0/AirFlowIdleState1");
    tick();  // the action runs
    // Running the action is not yet the switch: the state is still idle after this tick and
    // changes in the next.
    EXPECT_NE(stateOf<AirFlowIdleState>("McAirFlow0"), nullptr);
    tick();
    auto active = stateOf<AirFlowActiveState>("McAirFlow0");
    ASSERT_NE(active, nullptr);
    EXPECT_NEAR(active->flowCenter().x, 350, 1e-3);
    EXPECT_NEAR(active->flowCenter().y, 450, 1e-3);
    // The zone is sensed by a separate body, so the vent keeps its solid one.
    EXPECT_NE(active->sensor(), nullptr);
    EXPECT_NE(active->sensor(), actor("McAirFlow0")->body()) << "the vent's own body stays";
    EXPECT_NE(std::dynamic_pointer_cast<engine::rendering::BitmapClipRenderer>(actor("McAirFlow0")->renderer()), nullptr);
    stage->removeChildren();
}

TEST_F(AirFlowTest, TapsAndTouchesInOneTickSwitchItOnOnce) {
    start(VENT);
    auto idle = stateOf<AirFlowIdleState>("McAirFlow0");
    // Three requests by two routes before a tick has run: the first sets the flag and the others
    // must not queue a second switch.
    idle->activate();
    idle->processContact();
    idle->activate();
    EXPECT_TRUE(idle->activated());
    // Switched on between ticks: the switch joins the tick list in the next tick and runs in the one after.
    tick();
    EXPECT_EQ(actor("McAirFlow0")->state(), idle);
    tick();
    auto active = stateOf<AirFlowActiveState>("McAirFlow0");
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->name(), "AirFlowActiveState1");
    tick(3);
    // Comparing the pointer shows that the very same active state is kept, not a fresh one of the
    // same type.
    EXPECT_EQ(actor("McAirFlow0")->state(), active) << "blowing for good";
}

TEST_F(AirFlowTest, NothingIsPushedBeforeItBlowsThenNearerBodiesArePushedHarder) {
    // The balls hang 80 and 150 pixels above the vent, both within its zone, so that their pushes
    // can be compared.
    start("<item id='McAirFlow' x='350' y='450'/><item id='McBall1' x='350' y='370'/><item id='McBall1' x='350' y='300'/>");
    tick(3);
    EXPECT_EQ(pushOn("McBall11"), nullptr);
    EXPECT_GT(actor("McBall12")->body()->linearVelocity().y, 0) << "falling as usual";
    stateOf<AirFlowIdleState>("McAirFlow0")->activate();
    tick(3);  // joins, switches on, then the zone's first step
    auto near = pushOn("McBall11");
    auto far = pushOn("McBall12");
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    // The force is stored under the name of the vent's active state, which ties it to the vent
    // that gave it.
    EXPECT_EQ(near->name(), stateOf<AirFlowActiveState>("McAirFlow0")->name());
    EXPECT_EQ(near->maxDistance(), AirFlowActiveState::MAX_DISTANCE);
    EXPECT_EQ(near->power(), 750);
    common::geometry::Vector2 nearForce, farForce;
    // The force is computed into the vector passed in, so it can be read without stepping the
    // world.
    near->computeForce(nearForce);
    far->computeForce(farForce);
    // Up is negative, so the harder push is the smaller number: -20 would be stronger than -5.
    EXPECT_LT(nearForce.y, farForce.y) << "both upwards, the nearer one harder";
    EXPECT_LT(farForce.y, 0);
    // The ball was falling when the vent came on, so the push needs some ticks to turn its speed
    // round.
    tick(10);
    EXPECT_LT(actor("McBall11")->body()->linearVelocity().y, 0) << "the near one is blown up";
}

TEST_F(AirFlowTest, ABodyLeavingTheZoneLosesItsPush) {
    start(VENT);
    stateOf<AirFlowIdleState>("McAirFlow0")->activate();
    tick(3);
    ASSERT_NE(pushOn("McBall11"), nullptr);
    auto active = stateOf<AirFlowActiveState>("McAirFlow0");
    // Called directly while the ball is still in place. No tick follows, so the force has to be
    // gone when the call returns.
    active->onBodyExit(*actor("McBall11")->body());
    EXPECT_EQ(pushOn("McBall11"), nullptr);
}

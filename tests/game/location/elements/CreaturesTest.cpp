// The crab, the shark and the skate.
#include <gtest/gtest.h>

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/components/Direction8.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/elements/StagedLevelFixture.h"
#include "game/location/elements/crab/CrabIdleState.h"
#include "game/location/elements/shark/SharkFlyOutState.h"
#include "game/location/elements/shark/SharkIdleState.h"
#include "game/location/elements/shark/SharkLaunchedState.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "physics/BodyType.h"
#include "physics/PhysicsBody.h"
#include "platform/display/Stage.h"

using namespace boltreef;
using engine::components::Direction8;
using game::location::elements::crab::CrabIdleState;
using game::location::elements::shark::SharkFlyOutState;
using game::location::elements::shark::SharkIdleState;
using game::location::elements::shark::SharkLaunchedState;

namespace {

class CreaturesTest : public tests::StagedLevelFixture {
protected:
    static CrabIdleState& crab(const std::string& name) { return dynamic_cast<CrabIdleState&>(*actor(name)->state()); }
    template <class State>
    static bool inState(const std::string& name) {
        auto found = actor(name);
        return found && dynamic_cast<State*>(found->state().get()) != nullptr;
    }
    static bool allSensors(const physics::PhysicsBody& body) {
        for (const b2Fixture* f = body.boxBody()->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            if (!f->IsSensor()) return false;
        }
        return true;
    }
    static bool tinted(const std::string& name) { return !actor(name)->renderer()->sprite()->filters().empty(); }
    // Ticks until the crab rests again (at most `limit`); the ticks it walked.
    int walkOut(const std::string& name, int limit = 200) {
        int ticks = 0;
        while (crab(name).isWalking() && ticks < limit) {
            tick();
            ++ticks;
        }
        return ticks;
    }
};

}  // namespace

TEST_F(CreaturesTest, ATappedCrabWalksToTheEndOfItsTrackStopsAndComesBackOnTheNextTap) {
    auto& location = play("<item id='McCrabRight' x='300' y='300'/>");
    auto walker = actor("McCrabRight0");
    const double startX = walker->position()->x;
    EXPECT_EQ(walker->body()->type(), physics::BodyType::STATIC);
    EXPECT_TRUE(tinted("McCrabRight0"));

    tap(300, 290);
    ASSERT_EQ(location.actionRecorder->records().size(), 1u);
    EXPECT_EQ(static_cast<game::location::walkthrough::ActivateComponentAction&>(*location.actionRecorder->records().front().action).path,
              "McCrabRight0/CrabIdleState1");
    tick();
    const unsigned setOff = location.engine->currentTick();
    ASSERT_TRUE(crab("McCrabRight0").isWalking());
    EXPECT_EQ(walker->body()->type(), physics::BodyType::DYNAMIC);
    EXPECT_TRUE(tinted("McCrabRight0"));  // in both pictures
    EXPECT_EQ(sounds->startLog().back(), "crab");
    tick(3);
    tap(walker->position()->x, 290);  // a walking crab takes no taps
    EXPECT_EQ(location.actionRecorder->records().size(), 1u);

    // 64 pixels at 1.5 units a simulated second, 2.25 pixels a step; it stops 0.05 units (1.5 pixels)
    // short of the end, or within the step that passes that point.
    walkOut("McCrabRight0");
    EXPECT_NEAR(location.engine->currentTick() - setOff, (64 - 1.5) / 2.25, 2);
    EXPECT_NEAR(walker->position()->x, startX + 64 - 1.5, 1.5);
    EXPECT_EQ(crab("McCrabRight0").direction(), Direction8::LEFT);
    EXPECT_EQ(walker->body()->type(), physics::BodyType::STATIC);

    tap(walker->position()->x, 290);
    tick();
    walkOut("McCrabRight0");
    EXPECT_NEAR(walker->position()->x, startX - 64 + 1.5, 1.5);  // all the way to the other end
    EXPECT_EQ(crab("McCrabRight0").direction(), Direction8::RIGHT);
}

TEST_F(CreaturesTest, TwoTapsBeforeOneTickStartOneWalkAndALeftCrabIsNeverTinted) {
    auto& location = play("<item id='McCrabLeft' x='300' y='300'/>");
    EXPECT_EQ(crab("McCrabLeft0").direction(), Direction8::LEFT);
    tap(300, 290);
    tap(300, 290);
    EXPECT_EQ(location.actionRecorder->records().size(), 2u);
    tick();
    EXPECT_TRUE(crab("McCrabLeft0").isWalking());
    walkOut("McCrabLeft0");
    EXPECT_EQ(crab("McCrabLeft0").direction(), Direction8::RIGHT);  // one walk, one turn
    tap(actor("McCrabLeft0")->position()->x, 290);
    tick();
    ASSERT_TRUE(crab("McCrabLeft0").isWalking());
    EXPECT_FALSE(tinted("McCrabLeft0"));  // walking right, still its own colour
}

TEST_F(CreaturesTest, ACrabBlockedAtTheStartGivesUpAfterThirtyOneTicksAndTurns) {
    // A wall right against its right side.
    play("<item id='McCrabRight' x='300' y='300'/><item id='McBlock3' x='361' y='300'/>");
    const double startX = actor("McCrabRight0")->position()->x;
    tap(300, 290);
    tick();
    const int walked = walkOut("McCrabRight0");
    EXPECT_NEAR(walked, 31, 1);
    EXPECT_NEAR(actor("McCrabRight0")->position()->x, startX, 1);
    EXPECT_EQ(crab("McCrabRight0").direction(), Direction8::LEFT);
}

TEST_F(CreaturesTest, ATappedSharkShootsTheWayItFacesAndIsStunnedAtItsFirstImpact) {
    auto& location = play("<item id='McShark' x='150' y='250'/><item id='McShark' x='550' y='250' f='1'/>"
                          "<item id='McBlock3' x='350' y='400'/>");
    auto shark = actor("McShark0");
    auto flipped = actor("McShark1");
    EXPECT_EQ(shark->body()->type(), physics::BodyType::STATIC);
    tap(150, 250);
    tap(550, 250);
    EXPECT_EQ(location.actionRecorder->records().size(), 2u);
    tick();
    ASSERT_TRUE(inState<SharkLaunchedState>("McShark0"));
    EXPECT_TRUE(shark->body()->fixedRotation());
    EXPECT_TRUE(shark->body()->isBullet());
    tick();
    // Off like a torpedo, well above the speed that counts as stopped.
    EXPECT_GT(shark->body()->linearVelocity().x, SharkLaunchedState::STALL_SPEED + 200);
    EXPECT_LT(flipped->body()->linearVelocity().x, -SharkLaunchedState::STALL_SPEED - 200);  // the other way
    // The two meet in the middle: that one contact stuns both.
    int ticks = 0;
    for (; ticks < 60 && !(dynamic_cast<SharkLaunchedState&>(*shark->state()).contacted()); ++ticks) tick();
    ASSERT_LT(ticks, 60);
    EXPECT_GE(ticks, 2);  // not before they meet
    EXPECT_EQ(location.engine->getComponentsByType<engine::rendering::BitmapClipRenderer>().size(), 2u);  // a bang on each
    EXPECT_TRUE(dynamic_cast<SharkLaunchedState&>(*flipped->state()).contacted());
    tick();
    ASSERT_TRUE(inState<SharkFlyOutState>("McShark0"));
    EXPECT_TRUE(inState<SharkFlyOutState>("McShark1"));
    EXPECT_EQ(shark->rotation()->value, 0);
    EXPECT_FALSE(allSensors(*shark->body()));
    // A ghost from the 7th tick of its fly-out on, rising from the 30th.
    tick(6);
    EXPECT_FALSE(allSensors(*shark->body()));
    tick();
    EXPECT_TRUE(allSensors(*shark->body()));
    tick(23);
    const double sinking = shark->body()->linearVelocity().y;
    EXPECT_GT(sinking, 0);
    tick(20);
    EXPECT_LT(shark->body()->linearVelocity().y, sinking);
    tick(200);
    EXPECT_EQ(shark->parent(), nullptr);  // floated out of the scene
}

// The box that hit the shark still touches it as it sets off: that is no impact, the wall ahead is.
TEST_F(CreaturesTest, AFallingBoxLaunchesAnIdleSharkThatFliesOnToTheWallAhead) {
    play("<item id='McShark' x='300' y='300'/><item id='McBox3' x='300' y='200'/><item id='McBlock3' x='520' y='300'/>");
    auto shark = actor("McShark0");
    for (int i = 0; i < 40 && inState<SharkIdleState>("McShark0"); ++i) tick();
    ASSERT_TRUE(inState<SharkLaunchedState>("McShark0"));
    auto& flying = dynamic_cast<SharkLaunchedState&>(*shark->state());
    tick();
    EXPECT_FALSE(flying.contacted());
    EXPECT_GT(shark->body()->linearVelocity().x, SharkLaunchedState::STALL_SPEED);
    for (int i = 0; i < 20 && !flying.contacted(); ++i) tick();
    EXPECT_TRUE(flying.contacted());
    EXPECT_GT(shark->position()->x, 440);  // at the wall, whose face is at 500
}

TEST_F(CreaturesTest, ALaunchedSharkIsStunnedOnceItHasSlowedDownWithoutABang) {
    auto& location = play("<item id='McShark' x='60' y='150'/>");
    auto shark = actor("McShark0");
    tap(60, 150);
    tick(8);  // flying through open water, falling a little: still a torpedo
    ASSERT_TRUE(inState<SharkLaunchedState>("McShark0"));
    auto& flying = dynamic_cast<SharkLaunchedState&>(*shark->state());
    EXPECT_FALSE(flying.contacted());
    shark->body()->setLinearVelocity({SharkLaunchedState::STALL_SPEED - 1, 0});
    tick();
    EXPECT_TRUE(flying.contacted());
    EXPECT_TRUE(location.engine->getComponentsByType<engine::rendering::BitmapClipRenderer>().empty());
    tick();
    EXPECT_TRUE(inState<SharkFlyOutState>("McShark0"));
}

TEST_F(CreaturesTest, ASkateShuttlesBetweenItsEndsCarryingWhatRestsOnIt) {
    play("<item id='Skate' x='150' y='300' endPointX='206.6' endPointY='1.15'/><item id='McBox3' x='150' y='270'/>");
    auto skate = actor("Skate0");
    auto box = actor("McBox31");
    double farthest = 0;
    int turns = 0;
    double last = 0;
    double lastStep = 0;
    for (int i = 0; i < 400; ++i) {
        tick();
        const double x = skate->position()->x - 150;
        const double step = x - last;
        if (lastStep > 0 && step < 0) ++turns;
        if (lastStep < 0 && step > 0) ++turns;
        if (step != 0) lastStep = step;
        last = x;
        farthest = std::max(farthest, x);
        if (i == 60) EXPECT_GT(box->position()->x, 200);  // riding along
    }
    EXPECT_NEAR(farthest, 206.6 - 1.5, 3);  // turns 0.05 units before the end
    EXPECT_GE(turns, 3);                     // and back, again and again
    EXPECT_GT(skate->position()->x, 140);
}

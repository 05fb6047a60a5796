/*
 * Checks how the current in a tube acts on bodies and how it is drawn. The tube's state adds a
 * force component to a body for each contact that begins and takes one away for each that ends,
 * matching them by the state's name. One test lets a box really fall through the tube; the other
 * force tests call onBodyEnter and onBodyExit by hand without ticking, so no real contact disturbs
 * their counts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "game/location/LocationFixture.h"
#include "game/location/elements/tube/TubeActiveState.h"
#include "game/location/elements/tube/TubeFlowForce.h"
#include "game/location/elements/tube/TubeFlowRenderer.h"
#include "physics/PhysicsBody.h"

using namespace boltreef;
using game::location::elements::tube::TubeActiveState;
using game::location::elements::tube::TubeFlowForce;

namespace {

class TubeTest : public tests::LocationFixture {
protected:
    // Null if the actor is in a state of another type.
    static std::shared_ptr<TubeActiveState> tubeState(const std::string& name) {
        return std::dynamic_pointer_cast<TubeActiveState>(actor(name)->state());
    }
    // Counts forces by type, whichever tube they came from.
    static int forcesOn(const physics::PhysicsBody& body) {
        return static_cast<int>(body.getComponentsByType<TubeFlowForce>().size());
    }
};

}  // namespace

TEST_F(TubeTest, ABoxInTheCurrentFloatsAndIsCarriedAlongThenFallsAgainPastItsEnd) {
    // A 200-long current at y 200; the box drops into its left end.
    start("<item id='McTube' x='100' y='200' w='200' h='60'/><item id='McBox1' x='130' y='150'/>");
    auto box = actor("McBox11");
    auto& body = *box->body();
    int inside = 0;
    double lastVx = 0;
    // The force bears the name of the state that added it, so its appearance marks the entry. The
    // loop gives up after 60 ticks and leaves the ASSERT to report a box that never arrived.
    for (int i = 0; i < 60 && body.getComponentByName("TubeActiveState1") == nullptr; ++i) tick();
    ASSERT_EQ(forcesOn(body), 1);
    const double vyAtEntry = body.linearVelocity().y;
    while (forcesOn(body) == 1 && inside < 200) {
        tick();
        ++inside;
        // Asked again after the tick, because the box may have left during it and the checks below
        // hold just while the force is on.
        if (forcesOn(body) == 1) {
            EXPECT_NEAR(body.linearVelocity().y, vyAtEntry, 1.0) << "weightless inside";
            EXPECT_GT(body.linearVelocity().x, lastVx) << "pushed on along the tube";
            lastVx = body.linearVelocity().x;
        }
    }
    EXPECT_GT(inside, 3);
    EXPECT_EQ(forcesOn(body), 0) << "the force goes when the box leaves";
    // The box came in near x 130, so a centre past 250 shows it was carried along and did not
    // simply drop out below.
    EXPECT_GT(box->position()->x, 250);
    const double vy = body.linearVelocity().y;
    tick(5);
    // With a gravity of 200, five ticks at 30 per second add about 33 to the fall speed,
    // comfortably over 20.
    EXPECT_GT(body.linearVelocity().y, vy + 20) << "falling again";
}

TEST_F(TubeTest, TheCurrentPushesAlongTheTubesTurnAndCancelsTheWeightAtEntry) {
    start("<item id='McTube' x='100' y='200' r='3.141'/><item id='McBox1' x='400' y='400'/>");
    auto box = actor("McBox11");
    auto& body = *box->body();
    tubeState("McTube0")->onBodyEnter(body, {0, 0});
    auto force = body.getComponentByType<TubeFlowForce>();
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->name(), "TubeActiveState1");
    // 3.141 falls a little short of pi: its cosine is about -0.9999998, hence the tolerance of
    // 0.01, and the y part is about 0.089, not 0.
    EXPECT_NEAR(force->flowForce().x, -150, 0.01);
    EXPECT_NEAR(force->flowForce().y, 150 * std::sin(3.141), 1e-9);
    // Up is negative y. This part depends on the body's mass alone and does not turn with the
    // tube.
    EXPECT_DOUBLE_EQ(force->antiGravity().y, -200 * body.mass());
    EXPECT_DOUBLE_EQ(force->antiGravity().x, 0);
}

TEST_F(TubeTest, EachBegunContactCarriesItsOwnForceAndEachEndTakesOneAway) {
    start("<item id='McTube' x='100' y='100'/><item id='McTube' x='100' y='300'/><item id='McBox1' x='400' y='450'/>");
    auto& body = *actor("McBox12")->body();
    auto first = tubeState("McTube0");
    auto second = tubeState("McTube1");

    // Two tubes at once: two forces, by different names; leaving one keeps the other's.
    first->onBodyEnter(body, {0, 0});
    second->onBodyEnter(body, {0, 0});
    EXPECT_EQ(forcesOn(body), 2);
    first->onBodyExit(body);
    ASSERT_EQ(forcesOn(body), 1);
    // What remains must be the second tube's force, so removal cannot just take any force on the
    // body.
    EXPECT_EQ(body.getComponentByType<TubeFlowForce>()->name(), second->name());
    second->onBodyExit(body);

    // Two shapes in one tube: two forces of the same name, one gone per ended contact.
    first->onBodyEnter(body, {0, 0});
    first->onBodyEnter(body, {0, 0});
    first->onBodyExit(body);
    EXPECT_EQ(forcesOn(body), 1);
    first->onBodyExit(body);
    EXPECT_EQ(forcesOn(body), 0);
    first->onBodyExit(body);  // nothing left to take: nothing happens
}

TEST_F(TubeTest, ABodyAlreadyGoneWhenItsContactEndsIsLeftAlone) {
    start("<item id='McTube' x='100' y='100'/><item id='McBox1' x='400' y='450'/>");
    auto box = actor("McBox11");
    // Taken before the actor goes, since the late contact end below still needs the body.
    auto body = box->body();
    tubeState("McTube0")->onBodyEnter(*body, {0, 0});
    box->removeSelf();
    ASSERT_TRUE(body->isDisposed());
    EXPECT_NO_THROW(tubeState("McTube0")->onBodyExit(*body));
}

TEST_F(TubeTest, TheCurrentShowsWholeTilesOnTheBackLayerAndNoneInATubeNarrowerThanOne) {
    auto& location = start("<item id='McTube' x='100' y='100' w='210' h='60'/><item id='McTube' x='100' y='300' w='30' h='60'/>");
    auto wide = std::dynamic_pointer_cast<game::location::elements::tube::TubeFlowRenderer>(actor("McTube0")->renderer());
    auto narrow = std::dynamic_pointer_cast<game::location::elements::tube::TubeFlowRenderer>(actor("McTube1")->renderer());
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(narrow, nullptr);
    // Partial tiles are dropped: 5.25 becomes 5, and 30 / 40 becomes 0.
    EXPECT_EQ(wide->tileCount(), 5);  // 210 / 40
    EXPECT_EQ(narrow->tileCount(), 0);
    EXPECT_EQ(wide->layer(), location.backLayer);
    EXPECT_TRUE(wide->isPlaying());
    // The current itself keeps the full 210, although the tiles cover just 200 of it.
    EXPECT_EQ(tubeState("McTube0")->rectangle().width, 210);
}

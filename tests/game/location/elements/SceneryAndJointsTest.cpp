/*
 * Builds small levels from item markup and checks how pins, threads, loose objects and decorations
 * turn out in the physics world and on the display layers. A test starts a level, looks the
 * resulting actors up by name and reads their bodies, joints or renderers, ticking first where
 * motion or a fade matters. An actor's name is its item id followed by the element's zero-based
 * place in the document, so reordering or inserting elements in a level string changes the names
 * to ask for.
 */
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <numbers>

#include "engine/core/Entity.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "engine/scene/VectorScene.h"
#include "game/location/ActorEntity.h"
#include "game/location/LocationFixture.h"
#include "game/location/elements/joints/ThreadRenderer.h"
#include "physics/BodyType.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "physics/joints/DistanceJoint.h"
#include "physics/joints/RevoluteJoint.h"
#include "physics/joints/WeldJoint.h"

using namespace boltreef;
using game::location::ActorEntity;
using game::location::elements::joints::ThreadRenderer;
using physics::joints::DistanceJoint;

namespace {

class SceneryAndJointsTest : public tests::LocationFixture {
protected:
    // Gives one group index per fixture, in Box2D's own list order. A body without fixtures gives
    // an empty list, so front() on the result needs at least one fixture.
    static std::vector<int> groupsOf(const physics::PhysicsBody& body) {
        std::vector<int> groups;
        for (const b2Fixture* f = body.boxBody()->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            groups.push_back(f->GetFilterData().groupIndex);
        }
        return groups;
    }
    // The threads of the level: the plain entities the thread processor adds.
    std::vector<std::shared_ptr<engine::core::Entity>> threads() {
        std::vector<std::shared_ptr<engine::core::Entity>> found;
        for (const auto& element : GameLocation::current().engine->getComponentList()) {
            // The cast also accepts classes derived from Entity, so the class name is compared as
            // well to leave just the plain ones.
            if (auto entity = std::dynamic_pointer_cast<engine::core::Entity>(element);
                entity && element->className() == "Entity") {
                found.push_back(entity);
            }
        }
        return found;
    }
};

}  // namespace

TEST_F(SceneryAndJointsTest, APinTurnsTheStoneUnderItAndWeldsTheBoxToIt) {
    // All three items share one point and the pin comes last, so both bodies already lie under it
    // when it looks for them.
    start("<item id='McStone1' x='300' y='300'/><item id='McBox1' x='300' y='300'/><item id='McDefJoint' x='300' y='300'/>");
    auto stone = actor("McStone10");
    auto box = actor("McBox11");
    auto pin = actor("McDefJoint2");
    EXPECT_TRUE(stone->isDynamic());
    EXPECT_EQ(stone->body()->type(), physics::BodyType::DYNAMIC);
    const auto revolute = pin->getComponentsByType<physics::joints::RevoluteJoint>();
    const auto weld = pin->getComponentsByType<physics::joints::WeldJoint>();
    // These are ASSERTs because the lines below index element 0, which must not be done on an
    // empty vector.
    ASSERT_EQ(revolute.size(), 1u);
    ASSERT_EQ(weld.size(), 1u);
    // Query order decides which is first; the other is welded to it.
    EXPECT_EQ(weld[0]->bodyB(), revolute[0]->bodyB());
    const int group = groupsOf(*stone->body()).front();
    // Box2D never lets fixtures with the same negative group collide, so sharing one lets the
    // stone and the box overlap at the pin without pushing each other apart.
    EXPECT_LT(group, 0);
    for (int g : groupsOf(*box->body())) EXPECT_EQ(g, group);
    EXPECT_NE(pin->renderer(), nullptr);
}

TEST_F(SceneryAndJointsTest, APinFindsOnlyJoinableBodiesBuiltBeforeIt) {
    // The first pin has a body under it, but a static bolt. The second stands where a box will be,
    // but the box follows it in the document and does not exist yet when the pin looks.
    start("<item id='McBolt' x='100' y='300'/><item id='McDefJoint' x='100' y='300'/>"
          "<item id='McDefJoint' x='400' y='300'/><item id='McBox1' x='400' y='300'/>");
    for (const char* name : {"McDefJoint1", "McDefJoint2"}) {
        auto pin = actor(name);
        EXPECT_TRUE(pin->getComponentsByType<physics::joints::JointBase>().empty()) << name;
        // A pin that joins nothing is still drawn.
        EXPECT_NE(pin->renderer(), nullptr) << name;
    }
    EXPECT_EQ(actor("McBolt0")->body()->type(), physics::BodyType::STATIC);
}

TEST_F(SceneryAndJointsTest, AThreadWithOneEndInOpenWaterHoldsThatEndToTheWorld) {
    // The thread's ends lie 50 to the left and right of its place.
    start("<item id='McBox1' x='250' y='300'/><item id='McDistJoint' x='300' y='300'/>");
    const auto found = threads();
    ASSERT_EQ(found.size(), 1u);
    auto joint = found[0]->getComponentByType<DistanceJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->bodyA(), actor("McBox10")->body());
    // The thread at 300 reaches 250, where the box is, and 350, where there is nothing. A null
    // second body stands for the end held to the world.
    EXPECT_EQ(joint->bodyB(), nullptr);
    EXPECT_NE(found[0]->getComponentByType<ThreadRenderer>(), nullptr);
}

TEST_F(SceneryAndJointsTest, AThreadWithBothEndsOnOneBodyOrNoneMakesNothing) {
    // The box is 200 wide about x 300, so it spans 200 to 400 and takes in both ends of the first
    // thread, 250 and 350. The second thread, at y 100, has no body at either end.
    start("<item id='McBox1' x='300' y='300' w='200' h='50'/><item id='McDistJoint' x='300' y='300'/>"
          "<item id='McDistJoint' x='300' y='100'/>");
    const auto found = threads();
    ASSERT_EQ(found.size(), 2u);
    // The entities are added all the same, but stay without children: neither joint nor renderer.
    for (const auto& thread : found) EXPECT_EQ(thread->childCount(), 0u);
}

TEST_F(SceneryAndJointsTest, AThreadFadesOutAndGoesWhenOneOfItsBodiesGoes) {
    // The thread at 350 has its ends at 300 and 400, one on the box and one on the stone.
    start("<item id='McStone1' x='400' y='300'/><item id='McBox1' x='300' y='300'/>"
          "<item id='McDistJoint' x='350' y='300'/>");
    auto thread = threads().at(0);
    auto renderer = thread->getComponentByType<ThreadRenderer>();
    ASSERT_NE(renderer, nullptr);
    tick();
    EXPECT_NEAR(renderer->content()->scaleX(), 1, 0.05);  // 100 long between its ends
    actor("McBox11")->removeSelf();
    tick(2);
    // The joint goes before the picture does: it is already missing here while the thread is still
    // fully opaque.
    EXPECT_EQ(thread->getComponentByType<DistanceJoint>(), nullptr);
    EXPECT_EQ(renderer->content()->alpha(), 1);
    tick(4);  // into the 250 ms fade
    EXPECT_GT(renderer->content()->alpha(), 0);
    EXPECT_LT(renderer->content()->alpha(), 1);
    // At 30 ticks per second the four ticks above are about 133 ms, inside the fade, and these six
    // bring it to about 333 ms, past its end.
    tick(6);
    EXPECT_TRUE(renderer->isDisposed());
    EXPECT_EQ(renderer->content()->parent(), nullptr);
}

TEST_F(SceneryAndJointsTest, LooseObjectsFallAndLeaveWithThePlayArea) {
    auto& location = start("<item id='McBall1' x='300' y='480'/><item id='McStone1' x='100' y='300'/>");
    auto ball = actor("McBall10");
    EXPECT_TRUE(ball->isDynamic());
    EXPECT_EQ(location.world->getBodyAtPoint({100, 300}), actor("McStone11")->body());
    // The limit of 60 ticks, two seconds of play, makes a ball that never leaves fail the check
    // below instead of looping forever.
    for (int i = 0; i < 60 && ball->parent() != nullptr; ++i) tick();
    EXPECT_EQ(ball->parent(), nullptr);
    EXPECT_FALSE(location.failed);
}

// Grass, moss and wood are pictures only: no actor, no body, placed once where their item says
// (no r: upright), on the middle layer and below the pieces that follow them in the document.
TEST_F(SceneryAndJointsTest, ADecorationIsAStillPictureWithoutABodyBehindTheLaterPieces) {
    auto& location = start("<background id='back1'/><item id='McGrass4' x='120' y='300' r='0.5'/>"
                           "<item id='McMoss1' x='400' y='212'/><item id='McStone1' x='120' y='332'/>"
                           "<item id='McBox1' x='400' y='100'/>");
    auto decorations = location.scene->getComponentsByType<engine::rendering::BitmapSpriteRenderer>();
    ASSERT_EQ(decorations.size(), 2u);
    struct Expected {
        double x, y, degrees;
    };
    // Levels give r in radians while the display rotation is in degrees, so 0.5 becomes about
    // 28.65.
    const Expected expected[] = {{120, 300, 0.5 * 180 / std::numbers::pi}, {400, 212, 0}};
    tick(30);  // the box falls through the moss, which stays where it is
    for (std::size_t i = 0; i < decorations.size(); ++i) {
        const auto& picture = *decorations[i]->content();
        EXPECT_DOUBLE_EQ(picture.x(), expected[i].x);
        EXPECT_DOUBLE_EQ(picture.y(), expected[i].y);
        EXPECT_NEAR(picture.rotation(), expected[i].degrees, 1e-9);
        EXPECT_EQ(decorations[i]->layer(), location.middleLayer);
    }
    // The background counts as element 0, so these are the names the grass and the moss would have
    // as actors; the stone, element 3, is McStone13.
    EXPECT_EQ(actor("McGrass41"), nullptr);
    EXPECT_EQ(actor("McMoss12"), nullptr);
    EXPECT_EQ(location.world->boxWorld().GetBodyCount(), 3);  // the stone, the box and the world's ground
    const auto& layer = *location.middleLayer->content();
    // A lower child index is drawn earlier, and so behind.
    EXPECT_LT(layer.getChildIndex(decorations[1]->content()), layer.getChildIndex(actor("McStone13")->renderer()->content()));
}

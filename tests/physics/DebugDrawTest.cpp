#include <gtest/gtest.h>

#include <box2d/b2_world.h>

#include "PhysicsTestSupport.h"
#include "physics/DebugDraw.h"
#include "physics/joints/RevoluteJoint.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/VectorShape.h"

namespace boltreef::physics::testing {
namespace {

using platform::display::DisplayContainer;
using platform::display::VectorShape;

class DebugDrawTest : public ::testing::Test, protected PhysicsFixture {};

TEST_F(DebugDrawTest, DrawsShapesInPixelsIntoAnUntappableLayerAndLeavesOnDisposal) {
    world->setGravity(Vector2(0, 0));
    auto crate = box(100, 100, 40, BodyType::STATIC);
    auto wheel = ball(300, 200, 10);
    auto entity = addToEngine(crate);
    addToEngine(wheel);
    entity->addComponent(std::make_shared<joints::RevoluteJoint>(crate, wheel, Vector2(300, 200)));
    auto content = std::make_shared<DisplayContainer>();
    auto draw = std::make_shared<DebugDraw>(world, content);
    engine->addComponent(draw);
    start();
    ASSERT_EQ(content->numChildren(), 1);
    auto layer = draw->layer();
    EXPECT_EQ(content->getChildAt(0), layer);
    EXPECT_FALSE(layer->mouseEnabled());
    EXPECT_FALSE(layer->mouseChildren());

    engine->doStepsForce(2);
    auto canvas = std::dynamic_pointer_cast<VectorShape>(layer->getChildAt(0));
    ASSERT_NE(canvas, nullptr);
    auto bounds = canvas->graphics().bounds();
    ASSERT_TRUE(bounds.has_value());
    // From the crate's top-left corner (80, 80) past the wheel's edge (310, 210), where the joint's marks
    // (half an engine unit, 15 px) reach: stage pixels, not engine units.
    EXPECT_NEAR(bounds->x, 80, 1.0);
    EXPECT_NEAR(bounds->y, 80, 1.0);
    EXPECT_NEAR(bounds->right(), 315, 1.0);
    EXPECT_NEAR(bounds->bottom(), 215, 1.0);

    engine->removeComponent(*draw);
    EXPECT_EQ(content->numChildren(), 0);
    // Neither the tick nor the engine world draws into the layer any more, whatever comes into the world.
    addToEngine(ball(600, 400, 10));
    engine->doStepsForce(2);
    world->boxWorld().DebugDraw();
    auto after = canvas->graphics().bounds();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->right(), bounds->right());
    EXPECT_EQ(after->bottom(), bounds->bottom());
}

}  // namespace
}  // namespace boltreef::physics::testing

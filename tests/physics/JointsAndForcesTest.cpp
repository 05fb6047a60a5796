#include <gtest/gtest.h>

#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "PhysicsTestSupport.h"
#include "common/errors/ContractErrors.h"
#include "physics/forces/ConstantForce.h"
#include "physics/forces/RadialMassRelativeForce.h"
#include "physics/joints/DistanceJoint.h"
#include "physics/joints/PrismaticJoint.h"
#include "physics/joints/RevoluteJoint.h"
#include "physics/joints/WeldJoint.h"

namespace boltreef::physics::testing {
namespace {

using namespace physics::joints;
using namespace physics::forces;

class JointsAndForcesTest : public ::testing::Test, protected PhysicsFixture {};

TEST_F(JointsAndForcesTest, RevoluteJointWithoutBodyBPinsBodyAToTheWorld) {
    auto wheel = box(100, 100, 40);
    auto entity = addToEngine(wheel);
    auto pin = std::make_shared<RevoluteJoint>(wheel, nullptr, Vector2(100, 80));  // 20 px above the centre
    entity->addComponent(pin);
    start();
    engine->doStepsForce(60);
    // Hanging from the pin: the centre settles 20 px below it instead of falling away.
    EXPECT_NEAR(wheel->position()->x, 100, 0.5);
    EXPECT_NEAR(pin->anchorA().x, 100, 0.5);
    EXPECT_NEAR(pin->anchorA().y, 80, 0.5);
    const double dx = wheel->position()->x - 100, dy = wheel->position()->y - 80;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 20, 0.5);
    EXPECT_FALSE(pin->limitsEnabled());
    EXPECT_FALSE(pin->motorEnabled());
    pin->setLowerLimit(-0.5);
    pin->setUpperLimit(0.25);
    EXPECT_FLOAT_EQ(pin->lowerLimit(), -0.5);  // writing one limit keeps the other
    EXPECT_FLOAT_EQ(pin->upperLimit(), 0.25);
    EXPECT_GT(pin->reactionForce().y, 0);  // holds the body up against gravity (pulling down on the pin)
}

TEST_F(JointsAndForcesTest, DistanceJointGoesWithItsBodyWhileARevoluteJointStays) {
    auto a = box(100, 100, 20);
    auto b = box(200, 100, 20);
    auto ownerOfA = addToEngine(a);
    auto holder = std::make_shared<engine::core::Entity>();
    engine->addComponent(holder);
    auto link = std::make_shared<DistanceJoint>(a, Vector2(100, 100), b, Vector2(200, 100));
    auto pin = std::make_shared<RevoluteJoint>(a, b, Vector2(150, 100));
    holder->addComponent(link);
    holder->addComponent(pin);
    addToEngine(b);
    start();
    engine->doStepsForce(2);
    EXPECT_NEAR(link->jointLength(), 100, 1e-3);
    EXPECT_EQ(world->boxWorld().GetJointCount(), 2);

    ownerOfA->removeComponent(*a);
    EXPECT_TRUE(link->isDisposed());  // removed itself at once
    EXPECT_EQ(link->parent(), nullptr);
    EXPECT_EQ(link->boxJoint(), nullptr);
    EXPECT_FALSE(pin->isDisposed());  // stays a component
    EXPECT_EQ(holder->childCount(), 1u);
    EXPECT_EQ(world->boxWorld().GetJointCount(), 2);  // nothing destroyed inside the tick
    engine->doStepsForce(1);
    EXPECT_EQ(world->boxWorld().GetJointCount(), 0);  // the body took both engine joints with it
    EXPECT_EQ(pin->boxJoint(), nullptr);
    EXPECT_EQ(world->queuedJointCount(), 0u);
    pin->setMotorSpeed(1);  // harmless on a joint the engine has dropped
    EXPECT_EQ(pin->motorSpeed(), 0);
    holder->removeComponent(*pin);
    engine->doStepsForce(1);
}

TEST_F(JointsAndForcesTest, DisposedJointIsDestroyedAfterTheNextStep) {
    auto a = box(100, 100, 20);
    auto entity = addToEngine(a);
    auto weld = std::make_shared<WeldJoint>(a, nullptr, Vector2(100, 100));
    entity->addComponent(weld);
    start();
    engine->doStepsForce(5);
    EXPECT_NEAR(a->position()->y, 100, 0.5);  // welded to the world
    entity->removeComponent(*weld);
    EXPECT_EQ(world->boxWorld().GetJointCount(), 1);
    engine->doStepsForce(1);
    EXPECT_EQ(world->boxWorld().GetJointCount(), 0);
    engine->doStepsForce(5);
    EXPECT_GT(a->position()->y, 101);  // falls once free
}

TEST_F(JointsAndForcesTest, JointQueuedAfterItsBodyWentIsSkipped) {
    auto a = box(100, 100, 20);
    auto b = box(200, 100, 20);
    auto owner = addToEngine(a);
    addToEngine(b);
    auto weld = std::make_shared<WeldJoint>(a, b, Vector2(150, 100));
    auto pin = std::make_shared<RevoluteJoint>(a, nullptr, Vector2(100, 100));
    owner->addComponent(weld);
    owner->addComponent(pin);
    start();
    engine->doStepsForce(1);
    b2Joint* staleHandle = pin->boxJoint();
    // Same tick: the weld's component and body A go; the body's destruction takes both engine joints.
    owner->removeComponent(*weld);
    owner->removeComponent(*a);
    EXPECT_EQ(world->queuedJointCount(), 1u);
    engine->doStepsForce(1);
    EXPECT_EQ(world->queuedJointCount(), 0u);
    EXPECT_EQ(world->boxWorld().GetJointCount(), 0);
    world->removeJoint(staleHandle);  // element code holding an old handle
    engine->doStepsForce(1);
    EXPECT_EQ(world->boxWorld().GetJointCount(), 0);
}

TEST_F(JointsAndForcesTest, JointWithoutAnyBodyCannotResolveItsWorld) {
    try {
        RevoluteJoint joint(nullptr, nullptr, Vector2(0, 0));
        FAIL();
    } catch (const common::errors::GameError& error) {
        EXPECT_STREQ(error.what(), "Cannot resolve world");
    }
}

TEST_F(JointsAndForcesTest, PrismaticLimitsReachTheLeftAndRightPoints) {
    world->setGravity(Vector2(0, 0));
    struct Case {
        double velocity;  // px/s along x
        double expectedX;
    };
    for (const Case& c : {Case{-300, 0}, Case{300, 300}}) {
        SCOPED_TRACE(c.velocity);
        auto slider = box(100, 0, 10);
        auto entity = addToEngine(slider);
        auto joint = std::make_shared<PrismaticJoint>(nullptr, slider, Vector2(100, 0), Vector2(1, 0), Vector2(0, 0),
                                                      Vector2(100, 0), Vector2(300, 0));
        entity->addComponent(joint);
        if (!engine->isInitialized()) start();
        engine->doStepsForce(1);
        for (int i = 0; i < 40; ++i) {
            slider->setLinearVelocity(Vector2(c.velocity, 0));
            engine->doStepsForce(1);
        }
        EXPECT_NEAR(slider->position()->x, c.expectedX, 0.5);  // 100 px to the left limit, 200 to the right
        EXPECT_NEAR(slider->position()->y, 0, 0.01);
        engine->removeComponent(*entity);
        engine->doStepsForce(1);
    }
}

TEST_F(JointsAndForcesTest, RadialForceFallsOffLinearlyToNothingAtMaxDistance) {
    struct Case {
        double distance;
        double share;  // of the full force
    };
    for (const Case& c : {Case{0, 0}, Case{50, 0.75}, Case{100, 0.5}, Case{200, 0}, Case{300, 0}}) {
        auto body = ball(300 + c.distance, 300, 10);
        RadialMassRelativeForce force(body, Vector2(300, 300));
        force.setMaxDistance(200).setPower(100);
        Vector2 out;
        force.computeForce(out);
        // Engine positions are single precision: a few millionths of the force at most.
        EXPECT_NEAR(out.x, 100 * body->mass() * c.share, 1e-5) << c.distance;
        EXPECT_DOUBLE_EQ(out.y, 0);
    }
    auto heavy = ball(400, 300, 30);
    RadialMassRelativeForce clamped(heavy, Vector2(300, 300));
    clamped.setLimits(0, 10);
    Vector2 out;
    EXPECT_NEAR(clamped.computeForce(out).x, 10 * 0.5, 1e-5);
}

TEST_F(JointsAndForcesTest, ForcesPushEveryTickWithoutDependingOnMass) {
    auto small = ball(400, 300, 10);  // 100 px right of the centre
    auto large = ball(250, 300, 30);  // 50 px left of it
    auto constant = box(100, 100, 20);
    auto e1 = addToEngine(small);
    auto e2 = addToEngine(large);
    auto e3 = addToEngine(constant);
    e1->addComponent(std::make_shared<RadialMassRelativeForce>(small, Vector2(300, 300)));
    e2->addComponent(std::make_shared<RadialMassRelativeForce>(large, Vector2(300, 300)));
    // Cancels three quarters of a 200 px/s^2 pull: 50 px/s^2 left over, applied as a force each tick.
    e3->addComponent(std::make_shared<ConstantForce>(constant, Vector2(0, -0.75 * constant->mass() * 200)));
    start();
    engine->doStepsForce(2);  // the force listeners run from tick 2, after that tick's step
    engine->doStepsForce(1);
    // One step under the push: 100 px/s^2 x fall-off for 0.05 s, whatever the mass.
    EXPECT_NEAR(small->linearVelocity().x, 100 * 0.5 * 0.05, 1e-3);
    EXPECT_NEAR(large->linearVelocity().x, -100 * 0.75 * 0.05, 1e-3);
    EXPECT_NEAR(constant->linearVelocity().y, 2 * 10 - 7.5, 1e-3);  // two steps of gravity, one of the force
}

}  // namespace
}  // namespace boltreef::physics::testing

/*
 * Checks the world's side of the physics: conversion between pixels and Box2D units, queries by
 * point and rectangle, deferred destruction, stepping and the lookup of contact listeners. Removed
 * bodies and joints are queued and destroyed during a tick, so these tests compare Box2D's counts
 * before and after stepping. A first tick is needed before that works, because the world's own
 * listener joins in it.
 */
#include <gtest/gtest.h>

#include <box2d/b2_body.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "PhysicsTestSupport.h"
#include "common/errors/ContractErrors.h"
#include "physics/ContactListener.h"

namespace boltreef::physics::testing {
namespace {

class PhysicsWorldTest : public ::testing::Test, protected PhysicsFixture {};

TEST_F(PhysicsWorldTest, ConvertsThroughTheWorldScaleAndFillsGivenOutputs) {
    EXPECT_EQ(world->gravity(), Vector2(0, 200));  // pixels, not the engine's 6.67 units
    EXPECT_FLOAT_EQ(world->boxWorld().GetGravity().y, 200.0f / 30.0f);

    // Starts at 9 so that a component left unwritten would show.
    b2Vec2 out(9, 9);
    b2Vec2& filled = world->toBoxVector(Vector2(60, -90), out);
    EXPECT_EQ(&filled, &out);
    EXPECT_FLOAT_EQ(out.x, 2.0f);
    EXPECT_FLOAT_EQ(out.y, -3.0f);
    Vector2 back;
    EXPECT_EQ(&world->fromBoxVector(out, back), &back);
    EXPECT_DOUBLE_EQ(back.x, 60);

    // The rectangle is x, y, width, height, while Box2D wants two corners: the upper one is (30 +
    // 90) / 30 = 4 and (60 + 30) / 30 = 3.
    const b2AABB bounds = world->toBoxBounds(Rect{30, 60, 90, 30});
    EXPECT_FLOAT_EQ(bounds.lowerBound.x, 1.0f);
    EXPECT_FLOAT_EQ(bounds.lowerBound.y, 2.0f);
    EXPECT_FLOAT_EQ(bounds.upperBound.x, 4.0f);
    EXPECT_FLOAT_EQ(bounds.upperBound.y, 3.0f);
    EXPECT_DOUBLE_EQ(world->toBoxUnit(45), 1.5);
    EXPECT_DOUBLE_EQ(world->fromBoxUnit(1.5), 45);
}

// Box2D fixtures sharing a negative group do not collide with each other, so handing out a number
// twice would silently link two unrelated bodies. The count starts at -1 because each test gets
// its own world.
TEST_F(PhysicsWorldTest, NegativeGroupsCountDownAndAreNeverReused) {
    EXPECT_EQ(world->getNextNegativeGroup(), -1);
    EXPECT_EQ(world->getNextNegativeGroup(), -2);
    EXPECT_EQ(world->getNextNegativeGroup(), -3);
}

TEST_F(PhysicsWorldTest, PointQueryListsABodyOnceAndHonoursTheCondition) {
    auto twoShapes = std::make_shared<PhysicsBody>(world);
    twoShapes->addPolygon(square(40), &WOOD);
    twoShapes->addCircle(Vector2(0, 0), 15, &WOOD);
    place(*twoShapes, 100, 100, BodyType::STATIC);
    auto other = box(110, 100, 40, BodyType::STATIC);

    // The point lies in both shapes of the first body and in the second body, which spans 90 to
    // 130. Three fixtures match, yet two bodies are expected.
    auto found = world->getBodiesAtPoint(Vector2(105, 100));
    ASSERT_EQ(found.size(), 2u);
    // Either order is accepted, as the query promises none.
    EXPECT_TRUE((found[0] == twoShapes && found[1] == other) || (found[0] == other && found[1] == twoShapes));

    auto onlyOther = world->getBodiesAtPoint(Vector2(105, 100), [&](const PhysicsBody& b) { return &b == other.get(); });
    ASSERT_EQ(onlyOther.size(), 1u);
    EXPECT_EQ(onlyOther[0], other);
    EXPECT_NE(world->getBodyAtPoint(Vector2(105, 100)), nullptr);
    EXPECT_EQ(world->getBodyAtPoint(Vector2(300, 300)), nullptr);
    EXPECT_TRUE(world->getBodiesAtPoint(Vector2(300, 300)).empty());
}

TEST_F(PhysicsWorldTest, RectQueryIsABroadTestOverBoundingBoxes) {
    auto circle = ball(100, 100, 30, BodyType::STATIC);
    // The rectangle touches the circle's bounding box corner (70..130) but not the circle itself.
    const Rect corner{125, 125, 20, 20};
    auto found = world->getBodiesInRect(corner);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], circle);
    // This point is about 38 px from the centre, outside the radius of 30 though inside the
    // bounding box. The point query tests the real shape, the rectangle query does not.
    EXPECT_TRUE(world->getBodiesAtPoint(Vector2(127, 127)).empty());
    EXPECT_TRUE(world->getBodiesInRect(Rect{200, 200, 10, 10}).empty());
}

TEST_F(PhysicsWorldTest, DisposedBodyIsSkippedByQueriesWhileItsEngineBodyWaitsForTheNextTick) {
    auto body = box(100, 100, 40, BodyType::STATIC);
    auto entity = addToEngine(body);
    start();
    engine->doStepsForce(1);
    // Comparing with this count keeps the test independent of other bodies in the world.
    const int before = world->boxWorld().GetBodyCount();
    // Removal drops the wrapper's handle at once but merely queues the Box2D body. In between, the
    // queries have to skip a body that Box2D still holds.
    entity->removeComponent(*body);
    EXPECT_TRUE(world->getBodiesAtPoint(Vector2(100, 100)).empty());
    EXPECT_TRUE(world->getBodiesInRect(Rect{90, 90, 20, 20}).empty());
    EXPECT_EQ(world->getBodyAtPoint(Vector2(100, 100)), nullptr);
    EXPECT_EQ(world->boxWorld().GetBodyCount(), before);  // still in the engine
    EXPECT_EQ(body->boxBody(), nullptr);
    // Using it now is an error the caller can see, not a dereference of a dropped handle.
    EXPECT_THROW(body->setLinearVelocity(Vector2(1, 0)), common::errors::AlreadyDisposedError);
    EXPECT_THROW(body->setType(BodyType::DYNAMIC), common::errors::AlreadyDisposedError);
    EXPECT_THROW(body->addCircle(Vector2(0, 0), 5, &WOOD), common::errors::AlreadyDisposedError);
    engine->doStepsForce(1);
    EXPECT_EQ(world->boxWorld().GetBodyCount(), before - 1);
}

// The queues take handles as they come; the tick destroys each live one once and skips the rest.
TEST_F(PhysicsWorldTest, HandlesQueuedTwiceAreDestroyedOnce) {
    auto a = box(100, 100, 20);
    auto b = box(200, 100, 20);
    addToEngine(a);
    addToEngine(b);
    start();
    b2BodyDef definition;
    // Created straight in Box2D with no PhysicsBody around it, so the queue is the one thing that
    // can destroy it here.
    b2Body* loose = world->boxWorld().CreateBody(&definition);
    b2WeldJointDef weld;
    weld.Initialize(a->boxBody(), b->boxBody(), world->toBoxVector(Vector2(150, 100)));
    b2Joint* joint = world->boxWorld().CreateJoint(&weld);
    const int bodies = world->boxWorld().GetBodyCount();
    // Destroying the same Box2D pointer twice would touch freed memory, so the tick must recognize
    // the second entry as dead.
    for (int i = 0; i < 2; ++i) {
        world->removeBody(loose);
        world->removeJoint(joint);
    }
    engine->doStepsForce(2);  // the first tick takes the world's listener in
    // Just the loose body is gone; the two welded ones stay although their joint was destroyed.
    EXPECT_EQ(world->boxWorld().GetBodyCount(), bodies - 1);
    EXPECT_EQ(world->boxWorld().GetJointCount(), 0);
    // Both counts are unsigned, so a sum of zero means that both queues are empty.
    EXPECT_EQ(world->queuedBodyCount() + world->queuedJointCount(), 0u);
}

TEST_F(PhysicsWorldTest, WorldStepsOncePerTickByTheFixedTimeStep) {
    auto falling = box(100, 100, 20);
    addToEngine(falling);
    start();
    engine->doStepsForce(1);  // the first tick takes the listeners in
    // Taken after the listeners have joined, so the difference below covers exactly one step.
    const double y0 = falling->position()->y;
    engine->doStepsForce(1);
    // One step of 0.05 s from rest under 200 px/s^2 (semi-implicit Euler): v = 10 px/s, dy = 0.5 px.
    EXPECT_NEAR(falling->position()->y - y0, 0.5, 1e-4);
    EXPECT_NEAR(falling->linearVelocity().y, 10, 1e-4);
    engine->pause();
    runtime.stepFrames(3);
    // Each further step would add 10 px/s, so even one would push this to 20.
    EXPECT_NEAR(falling->linearVelocity().y, 10, 1e-4);  // a paused engine does not step its world
}

TEST_F(PhysicsWorldTest, ContactListenerNeedsTagA) {
    try {
        // An empty first tag has to throw; reaching FAIL would end the test as failed.
        world->getContactListener(ShapeTag());
        FAIL();
    } catch (const common::errors::NullPointerError& error) {
        EXPECT_STREQ(error.what(), "Pointer is null");
    }
    // The same ordered pair yields the same listener, so code asking twice shares it. Swapping the
    // tags, or leaving out the second, gives a different one.
    EXPECT_EQ(world->getContactListener(PLAYER, BOLT), world->getContactListener(PLAYER, BOLT));
    EXPECT_NE(world->getContactListener(PLAYER, BOLT), world->getContactListener(BOLT, PLAYER));
    EXPECT_NE(world->getContactListener(PLAYER), world->getContactListener(PLAYER, BOLT));
}

}  // namespace
}  // namespace boltreef::physics::testing

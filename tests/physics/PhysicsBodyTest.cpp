/*
 * Checks how a PhysicsBody drives its Box2D body: fixture settings chosen by tag, velocity and
 * force in pixels, the pose passed between the shared position and rotation and the engine, and
 * outlines turned into fixtures. Tests that need time to pass add the body to the engine, call
 * start and then step ticks; the others work on the body directly, since its Box2D body is there
 * before any engine joins in. Expected numbers follow from the fixture's scale of 30 pixels per
 * Box2D unit, gravity of 200 and step of 0.05 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "PhysicsTestSupport.h"
#include "physics/FixtureData.h"

namespace boltreef::physics::testing {
namespace {

class PhysicsBodyTest : public ::testing::Test, protected PhysicsFixture {
protected:
    // Walks Box2D's linked list, which puts the newest fixture first. The tests therefore tell
    // fixtures apart by tag, not by index, and one outline may appear as several fixtures.
    static std::vector<b2Fixture*> fixtures(const PhysicsBody& body) {
        std::vector<b2Fixture*> result;
        for (b2Fixture* f = body.boxBody()->GetFixtureList(); f != nullptr; f = f->GetNext()) result.push_back(f);
        return result;
    }
    // The user data holds the address of a FixtureData as an integer, so this works for fixtures
    // made through PhysicsBody. A fixture created straight on the Box2D body would carry 0 there
    // by default.
    static const ShapeTag& tagOf(b2Fixture* fixture) {
        return reinterpret_cast<const FixtureData*>(fixture->GetUserData().pointer)->tag;
    }
};

// The names given at creation do not become tags while the material is null; with a material, as
// in the next test, they do.
TEST_F(PhysicsBodyTest, WithoutMaterialEveryFixtureIsAnUntaggedSensorUntilTagged) {
    auto body = std::make_shared<PhysicsBody>(world);
    body->addPolygon(square(20), nullptr, "sh_a");
    body->addCircle(Vector2(30, 0), 10, nullptr, "sh_b");
    for (b2Fixture* fixture : fixtures(*body)) {
        EXPECT_TRUE(fixture->IsSensor());
        EXPECT_TRUE(tagOf(fixture).isNone());
        EXPECT_FLOAT_EQ(fixture->GetDensity(), 0.0f);  // the engine's defaults
        EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.2f);
    }
    // Without a marker as second argument the call reaches both fixtures.
    body->setShapeTag(PLAYER);
    for (b2Fixture* fixture : fixtures(*body)) EXPECT_EQ(tagOf(fixture), ShapeTag(PLAYER));
}

TEST_F(PhysicsBodyTest, TagFilterSelectsOnlyTheFixturesOfThatMarker) {
    auto body = std::make_shared<PhysicsBody>(world);
    body->addPolygon(square(40), &WOOD, "sh_body");
    body->addPolygon(square(10, 0, -25), &WOOD, "sh_sensor");
    // This replaces the tag "sh_sensor" with SPRING, so the calls below have to select the fixture
    // by SPRING. The order matters: filtering by SPRING before this line would match nothing.
    body->setShapeTag(SPRING, "sh_sensor");
    body->setAsSensor(true, SPRING);
    // Each setter touches one fixture, and the loop checks that the other keeps Box2D's defaults:
    // group 0, category 1, mask 0xFFFF.
    body->setCollisionGroup(-4, SPRING).setCategoryBits(2, "sh_body").setMaskBits(5, "sh_body");
    int springs = 0;
    for (b2Fixture* fixture : fixtures(*body)) {
        const bool isSpring = tagOf(fixture) == ShapeTag(SPRING);
        springs += isSpring ? 1 : 0;
        EXPECT_EQ(fixture->IsSensor(), isSpring);
        EXPECT_EQ(fixture->GetFilterData().groupIndex, isSpring ? -4 : 0);
        EXPECT_EQ(fixture->GetFilterData().categoryBits, isSpring ? 1 : 2);
        EXPECT_EQ(fixture->GetFilterData().maskBits, isSpring ? 0xFFFF : 5);
        if (!isSpring) {
            EXPECT_EQ(tagOf(fixture), ShapeTag("sh_body"));
            EXPECT_FLOAT_EQ(fixture->GetDensity(), 1.0f);
            EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.1f);
        }
    }
    EXPECT_EQ(springs, 1);
    // Text tags compare by value, object tags by identity: a same-named stand-in is another tag.
    EXPECT_EQ(ShapeTag("sh_x"), ShapeTag(std::string("sh_x")));
    // Same text as SPRING but another address, so identity tells them apart.
    const NamedTag impostor{"spring"};
    EXPECT_FALSE(ShapeTag(impostor) == ShapeTag(SPRING));
    EXPECT_FALSE(ShapeTag("Tag(spring)") == ShapeTag(SPRING));
}

// The returned reference is refilled by the next read, so a caller who needs the old velocity must
// copy it.
TEST_F(PhysicsBodyTest, LinearVelocityReadsFillOneCachedObject) {
    auto body = box(100, 100, 20);
    body->setLinearVelocity(Vector2(30, -60));
    const Vector2& first = body->linearVelocity();
    EXPECT_NEAR(first.x, 30, 1e-4);
    body->setLinearVelocity(Vector2(90, 0));
    const Vector2& second = body->linearVelocity();
    EXPECT_EQ(&first, &second);
    EXPECT_NEAR(first.x, 90, 1e-4);  // the first read's object now holds the second value
    EXPECT_NEAR(body->linearVelocityMod(), 90, 1e-4);
    EXPECT_NEAR(body->linearVelocityModSq(), 8100, 1e-2);
    body->stopMoving();
    EXPECT_EQ(body->linearVelocity(), Vector2(0, 0));
}

TEST_F(PhysicsBodyTest, StaticBodyTurnedDynamicStartsSyncingAndStopsWhenTurnedBack) {
    auto body = box(100, 100, 20, BodyType::STATIC);
    addToEngine(body);
    start();
    engine->doStepsForce(3);
    EXPECT_DOUBLE_EQ(body->position()->y, 100);  // static: never read back

    body->setType(BodyType::DYNAMIC);
    engine->doStepsForce(1);  // the sync listener joins at the end of this tick
    // The world has already stepped the body in this tick, yet the shared position lags until the
    // listener has joined.
    EXPECT_DOUBLE_EQ(body->position()->y, 100);
    engine->doStepsForce(2);
    // Three steps have moved the body by then: 0.5 + 1 + 1.5 px, so about 103.
    const double moved = body->position()->y;
    EXPECT_GT(moved, 100);
    // The sync runs after the step within a tick, so both positions agree once the tick is over.
    EXPECT_NEAR(moved, body->getPosition().y, 1e-9);

    body->setType(BodyType::STATIC);
    body->setLinearVelocity(Vector2(0, 100));  // ignored by a static body; the picture stays put
    engine->doStepsForce(3);
    EXPECT_DOUBLE_EQ(body->position()->y, moved);
}

TEST_F(PhysicsBodyTest, MissingTransformsAreMadeAtInitializationWithoutMovingTheBody) {
    auto body = std::make_shared<PhysicsBody>(world);
    body->addCircle(Vector2(0, 0), 10, &WOOD);
    // Passing a Vector2 moves the engine body and leaves the shared position unset, which sets up
    // this case; place() hands over a Position component instead.
    body->setPosition(Vector2(60, 90));
    addToEngine(body);
    start();
    ASSERT_NE(body->position(), nullptr);
    ASSERT_NE(body->rotation(), nullptr);
    // The new component starts at the origin and is not pushed to the body, which keeps its 60 px.
    EXPECT_EQ(*body->position(), Position(0, 0));
    EXPECT_NEAR(body->getPosition().x, 60, 1e-4);
}

// The sync brings the angle within one turn and keeps its sign, as std::fmod does. For 10 that
// gives 3.717, where rounding to the nearest turn would give -2.566; for -7 it gives -0.717, where
// flooring would give 5.566.
TEST_F(PhysicsBodyTest, SyncKeepsTheSignedRemainderOfTheAngle) {
    struct Case {
        double angle;
        double expected;
    };
    // Between pi and 2pi, and past 3pi, a remainder rounded to the nearest turn would flip the sign;
    // below -2pi a floored one would turn positive.
    constexpr double TURN = 6.28318530717959;
    for (const Case& c : {Case{7, 7 - TURN}, Case{-7, -7 + TURN}, Case{5, 5}, Case{-5, -5}, Case{10, 10 - TURN},
                          Case{0, 0}}) {
        auto body = box(0, 0, 10, BodyType::KINEMATIC);
        body->rotation()->value = c.angle;
        // Changing the value alters just the shared component. applyRotation pushes it to the
        // engine; without it the sync below would overwrite it with the engine's old angle.
        body->applyRotation();
        body->updateComponent();
        EXPECT_NEAR(body->rotation()->value, c.expected, 1e-6) << c.angle;
    }
    auto turned = box(0, 0, 10, BodyType::KINEMATIC);
    turned->rotation()->value = 7;
    turned->applyRotation();
    turned->updateComponent();
    // The same case as the first one, against a literal that does not depend on TURN: 7 - 6.2832 =
    // 0.7168.
    EXPECT_NEAR(turned->rotation()->value, 0.7168, 1e-4);

    // Before it is placed a body has no shared components yet; the sync still reads its pose.
    auto unplaced = std::make_shared<PhysicsBody>(world);
    unplaced->setPosition(Vector2(60, 30));
    unplaced->updateComponent();
    // Here the sync itself creates the missing components and fills them from the engine pose,
    // unlike initialization, which leaves them at zero.
    ASSERT_NE(unplaced->position(), nullptr);
    EXPECT_NEAR(unplaced->position()->x, 60, 1e-4);
    EXPECT_NEAR(unplaced->position()->y, 30, 1e-4);
}

TEST_F(PhysicsBodyTest, WorldCenterAndPointConversionsUseTheEnginePose) {
    auto body = std::make_shared<PhysicsBody>(world);
    body->addPolygon(square(20, 30, 0), &WOOD);  // centre of mass 30 px right of the origin
    place(*body, 100, 100, BodyType::DYNAMIC);
    EXPECT_NEAR(body->getLocalCenter().x, 30, 1e-4);
    EXPECT_NEAR(body->getWorldCenter().x, 130, 1e-4);
    // Moves the body so that its centre of mass, not its origin, lands on the point: the origin
    // goes to 200 - 30 = 170.
    body->setWorldCenter(Vector2(200, 50));
    EXPECT_NEAR(body->getPosition().x, 170, 1e-4);
    EXPECT_NEAR(body->getPosition().y, 50, 1e-4);
    EXPECT_DOUBLE_EQ(body->position()->x, 100);  // the shared position waits for the next sync

    body->rotation()->value = std::acos(-1.0) / 2;  // a quarter turn clockwise on screen
    body->applyRotation();
    // This local hides the fixture's world member for the rest of the test. With y pointing down,
    // the quarter turn takes (10, 0) to (0, 10), and adding the origin (170, 50) gives (170, 60).
    // The 170 also shows that applyRotation left the stale shared position of 100 alone.
    const Vector2 world = body->toWorldPoint(Vector2(10, 0));
    EXPECT_NEAR(world.x, 170, 1e-4);
    EXPECT_NEAR(world.y, 60, 1e-4);
    const Vector2 local = body->toLocalPoint(world);
    EXPECT_NEAR(local.x, 10, 1e-4);
    // Vectors are turned but not shifted by the origin, so the result is 10 and not 60.
    EXPECT_NEAR(body->toWorldVector(Vector2(10, 0)).y, 10, 1e-4);
    EXPECT_NEAR(body->toLocalVector(Vector2(0, 10)).x, 10, 1e-4);
    // Mass is density times area in Box2D units, not pixels: a side of 20 px is 0.667 units,
    // giving about 0.444.
    EXPECT_NEAR(body->mass(), 1.0 * (20.0 / 30) * (20.0 / 30), 1e-6);
}

TEST_F(PhysicsBodyTest, AForceActsOnExactlyOneStep) {
    // With gravity off, a change in velocity can come from the force or the impulse alone.
    world->setGravity(Vector2(0, 0));
    auto body = box(100, 100, 30);
    addToEngine(body);
    start();
    // One tick lets the world's listener join, so that the next tick really steps.
    engine->doStepsForce(1);
    // Stage force = mass x 300 px/s^2: one step of 0.05 s adds 15 px/s, and no more after.
    body->applyForce(Vector2(body->mass() * 300, 0), body->getWorldCenter());
    engine->doStepsForce(1);
    EXPECT_NEAR(body->linearVelocity().x, 15, 1e-3);
    engine->doStepsForce(2);
    EXPECT_NEAR(body->linearVelocity().x, 15, 1e-3);
    // Added to the 15 px/s already there, and read back without a tick in between. Acting at the
    // centre of mass, it causes no spin.
    body->applyImpulse(Vector2(body->mass() * 30, 0), body->getWorldCenter());
    EXPECT_NEAR(body->linearVelocity().x, 45, 1e-3);  // an impulse acts at once: 30 px/s
}

// Outlines the engine would refuse must neither crash nor vanish silently.
TEST_F(PhysicsBodyTest, UnusablePolygonsAreSplitOrRejectedWithALoggedError) {
    // Has to exist before the first rejected outline, because it records lines from its
    // construction on.
    LogCapture log;
    auto body = std::make_shared<PhysicsBody>(world);
    // Twelve-sided convex outline: more than the engine's eight vertices, split into a fan.
    std::vector<Vector2> dodecagon;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * std::acos(-1.0) / 12;
        dodecagon.emplace_back(60 * std::cos(a), 60 * std::sin(a));
    }
    EXPECT_TRUE(body->addPolygon(dodecagon, &WOOD, "sh_round"));
    // An L shape (concave), given clockwise on screen.
    EXPECT_TRUE(body->addPolygon({{0, 0}, {0, 60}, {60, 60}, {60, 30}, {30, 30}, {30, 0}}, &WOOD, "sh_ell"));
    double areaRound = 0, areaEll = 0;
    for (b2Fixture* fixture : fixtures(*body)) {
        const auto& shape = *static_cast<const b2PolygonShape*>(fixture->GetShape());
        EXPECT_LE(shape.m_count, 8);
        EXPECT_TRUE(shape.Validate());
        // With density 1 the mass equals the area in square Box2D units, and one unit is 30 px,
        // hence the factor 900. Summing over the pieces exposes a gap or an overlap in the split.
        b2MassData mass;
        shape.ComputeMass(&mass, 1);
        (tagOf(fixture) == ShapeTag("sh_round") ? areaRound : areaEll) += mass.mass * 900;  // back to px^2
    }
    // Area of a regular polygon, n/2 times r squared times sin(2 pi / n): 6 * 3600 * 0.5 = 10800
    // px^2.
    EXPECT_NEAR(areaRound, 0.5 * 12 * 60 * 60 * std::sin(2 * std::acos(-1.0) / 12), 1.0);
    // The L is three squares of 30 px, so 2700 px^2.
    EXPECT_NEAR(areaEll, 3 * 30 * 30, 1.0);
    // Counted before the bad outlines, so the last check shows that a rejected shape leaves no
    // partial fixtures behind.
    const std::size_t kept = fixtures(*body).size();

    struct Bad {
        std::vector<Vector2> points;
        const char* reason;
    };
    // The third outline crosses itself at (7.5, 7.5) but still encloses a net area of 300, so an
    // area test alone would let it through.
    const std::vector<Bad> bad = {
        {{{0, 0}, {10, 10}}, "fewer than 3 vertices"},
        {{{0, 0}, {10, 10}, {20, 20}}, "no area"},
        {{{0, 0}, {30, 30}, {30, 0}, {0, 10}}, "edges cross"},
    };
    for (const Bad& b : bad) {
        // The last argument is free text that ends up in the log, letting a reader find the shape
        // at fault.
        EXPECT_FALSE(body->addPolygon(b.points, &WOOD, "sh_bad", "template McTest marker sh_bad")) << b.reason;
        EXPECT_TRUE(log.contains(b.reason)) << b.reason;
    }
    EXPECT_TRUE(log.contains("template McTest marker sh_bad"));
    // A circle of radius 0 is turned down the same way, with false and no fixture.
    EXPECT_FALSE(body->addCircle(Vector2(0, 0), 0, &WOOD, "sh_dot"));
    EXPECT_EQ(fixtures(*body).size(), kept);
}

}  // namespace
}  // namespace boltreef::physics::testing

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "physics/actions/Explosion.h"
#include "physics/actions/IBlastBubbles.h"

namespace boltreef::physics::testing {
namespace {

using actions::Explosion;

class BubbleProbe : public engine::core::Component, public actions::IBlastBubbles {
public:
    std::string_view className() const override { return "BubbleProbe"; }
    void addBlastBubbles(const Vector2& center, double radius, int count, double scaleSpread) override {
        calls.push_back({center, radius, count, scaleSpread});
    }
    struct Call {
        Vector2 center;
        double radius;
        int count;
        double scaleSpread;
    };
    std::vector<Call> calls;
};

class ExplosionTest : public ::testing::Test, protected PhysicsFixture {
protected:
    ExplosionTest() { world->setGravity(Vector2(0, 0)); }
    // Velocity after an impulse J (stage units) on a body of engine mass m is J / m pixels per second.
    static Vector2 impulseOf(const PhysicsBody& body) {
        const Vector2& v = body.linearVelocity();
        return Vector2(v.x * body.mass(), v.y * body.mass());
    }
};

TEST_F(ExplosionTest, PushesBodiesInItsCandidateAreaByDistance) {
    auto right = box(480, 300, 10);     // 180 px away: 0.1 of the maximum
    auto left = box(160, 300, 10);      // 140 px away but left of x = 200, outside the candidate area
    auto onCentre = box(300, 300, 10);  // full impulse, straight up
    auto below = box(300, 350, 10);     // 50 px straight below: 0.75, straight down
    auto farther = box(300, 560, 10);   // inside the candidate area but beyond the radius
    auto wall = box(350, 300, 10, BodyType::STATIC);
    Explosion(world, Vector2(300, 300), [] { return 90.0; }).execute();

    const Vector2 r = impulseOf(*right);
    EXPECT_NEAR(r.x, 9, 1e-3);
    EXPECT_NEAR(r.y, 0, 1e-6);
    EXPECT_EQ(left->linearVelocity(), Vector2(0, 0));
    const Vector2 c = impulseOf(*onCentre);
    EXPECT_NEAR(c.x, 0, 1e-3);
    EXPECT_NEAR(c.y, -90, 1e-3);
    const Vector2 b = impulseOf(*below);
    EXPECT_NEAR(b.x, 0, 1e-3);
    EXPECT_NEAR(b.y, 67.5, 1e-3);
    EXPECT_EQ(farther->linearVelocity(), Vector2(0, 0));
    EXPECT_EQ(wall->linearVelocity(), Vector2(0, 0));
}

TEST_F(ExplosionTest, CandidateAreaEndsAtTwiceTheCentre) {
    auto near = box(130, 272, 10);  // 80 px away, wholly right of x = 100
    auto inside = box(90, 272, 10);
    Explosion(world, Vector2(50, 272)).execute();  // default radius 200 and impulse 90
    EXPECT_EQ(near->linearVelocity(), Vector2(0, 0));
    EXPECT_NEAR(impulseOf(*inside).x, 90 * (200.0 - 40) / 200, 1e-3);
}

TEST_F(ExplosionTest, SmallerRadiusAndBubbleBurstWhenTheLevelHasAController) {
    auto body = box(320, 300, 10);
    Explosion(world, Vector2(300, 300)).setMaxDistance(10).execute();  // outside a 10 px blast, no engine
    EXPECT_EQ(body->linearVelocity(), Vector2(0, 0));
    // A blast of no size pushes nothing, not even a body on its centre (0 / 0 would put NaN into the engine).
    auto onCentre = box(300, 300, 10);
    Explosion(world, Vector2(300, 300)).setMaxDistance(0).execute();
    EXPECT_EQ(onCentre->linearVelocity(), Vector2(0, 0));

    auto bubbles = std::make_shared<BubbleProbe>();
    engine->addComponent(bubbles);
    start();
    Explosion(world, Vector2(300, 300)).execute();
    ASSERT_EQ(bubbles->calls.size(), 1u);
    EXPECT_EQ(bubbles->calls[0].center, Vector2(300, 300));
    EXPECT_DOUBLE_EQ(bubbles->calls[0].radius, 200);
    EXPECT_EQ(bubbles->calls[0].count, 30);
    EXPECT_DOUBLE_EQ(bubbles->calls[0].scaleSpread, 1);
    EXPECT_GT(body->linearVelocity().x, 0);
}

}  // namespace
}  // namespace boltreef::physics::testing

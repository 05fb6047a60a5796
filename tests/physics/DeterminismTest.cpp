#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "PhysicsTestSupport.h"
#include "physics/ContactListener.h"
#include "physics/actions/Explosion.h"
#include "physics/forces/ConstantForce.h"
#include "physics/forces/RadialMassRelativeForce.h"
#include "physics/joints/DistanceJoint.h"
#include "physics/joints/PrismaticJoint.h"
#include "physics/joints/RevoluteJoint.h"
#include "physics/joints/WeldJoint.h"

namespace boltreef::physics::testing {
namespace {

constexpr int TICKS = 600;

struct Frame {
    std::vector<double> values;  // x, y, rotation, vx, vy of every body, in creation order
};

// A fixed scene with every kind of body, joint and force, a bomb that disposes itself on its first contact
// and an explosion at a fixed tick. Nothing random, nothing read from a clock.
class DeterminismScene : public PhysicsFixture {
public:
    std::vector<Frame> run() {
        build();
        start();
        std::vector<Frame> frames;
        frames.reserve(TICKS);
        for (int tick = 1; tick <= TICKS; ++tick) {
            if (tick == 300) actions::Explosion(world, Vector2(350, 420)).execute();
            engine->doStepsForce(1);
            frames.push_back(capture());
        }
        return frames;
    }

private:
    void build() {
        const Material stone{3.0, 0.8, 0.0};
        const Material rubber{0.8, 0.3, 0.6};
        auto floor = std::make_shared<PhysicsBody>(world);  // floor and side walls
        floor->addPolygon({{0, 490}, {700, 490}, {700, 525}, {0, 525}}, &stone);
        floor->addPolygon({{-20, 0}, {0, 0}, {0, 525}, {-20, 525}}, &stone);
        floor->addPolygon({{700, 0}, {720, 0}, {720, 525}, {700, 525}}, &stone);
        addToEngine(floor);
        bodies.push_back(floor);
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 8; ++col) {
                const double x = 80 + col * 70 + (row % 2) * 15;
                const double y = 60 + row * 50;
                auto body = (row + col) % 2 == 0 ? box(x, y, 24 + col % 3 * 6, BodyType::DYNAMIC, {}, &WOOD)
                                                 : ball(x, y, 10 + row % 3 * 4, BodyType::DYNAMIC, {}, &rubber);
                body->rotation()->value = 0.1 * col;
                body->applyRotation();
                addToEngine(body);
                bodies.push_back(body);
            }
        }
        auto pendulum = box(600, 120, 20);
        auto pendulumEntity = addToEngine(pendulum);
        pendulumEntity->addComponent(std::make_shared<joints::RevoluteJoint>(pendulum, nullptr, Vector2(560, 100)));
        bodies.push_back(pendulum);
        auto a = ball(120, 380, 12), b = ball(200, 380, 12);
        auto pair = addToEngine(a);
        addToEngine(b);
        auto spring = std::make_shared<joints::DistanceJoint>(a, Vector2(120, 380), b, Vector2(200, 380));
        spring->setFrequency(2);
        spring->setDampingRatio(0.3);
        pair->addComponent(spring);
        pair->addComponent(std::make_shared<joints::WeldJoint>(a, nullptr, Vector2(100, 380)));
        bodies.push_back(a);
        bodies.push_back(b);
        auto slider = box(400, 440, 20);
        auto sliderEntity = addToEngine(slider);
        sliderEntity->addComponent(std::make_shared<joints::PrismaticJoint>(
            nullptr, slider, Vector2(400, 440), Vector2(1, 0), Vector2(300, 440), Vector2(400, 440), Vector2(600, 440)));
        bodies.push_back(slider);
        auto floater = ball(500, 300, 15);
        auto floaterEntity = addToEngine(floater);
        floaterEntity->addComponent(
            std::make_shared<forces::ConstantForce>(floater, Vector2(0, -0.9 * floater->mass() * 200)));
        floaterEntity->addComponent(std::make_shared<forces::RadialMassRelativeForce>(floater, Vector2(450, 350)));
        bodies.push_back(floater);
        auto bomb = box(300, 20, 20, BodyType::DYNAMIC, BOMB);
        bombEntity = addToEngine(bomb);
        bodies.push_back(bomb);
        world->getContactListener(BOMB)->onBeginContact([this](ContactListener& l) {
            if (!l.bodyA()->isDisposed()) bombEntity->removeComponent(*l.bodyA());
        });
    }

    Frame capture() const {
        Frame frame;
        for (const auto& body : bodies) {
            if (body->isDisposed()) {
                frame.values.insert(frame.values.end(), {0, 0, 0, 0, 0});
                continue;
            }
            const Vector2 p = body->getPosition();
            const Vector2& v = body->linearVelocity();
            frame.values.insert(frame.values.end(), {p.x, p.y, body->boxBody()->GetAngle() + 0.0, v.x, v.y});
        }
        return frame;
    }

    std::vector<std::shared_ptr<PhysicsBody>> bodies;
    std::shared_ptr<engine::core::Entity> bombEntity;
};

std::uint64_t fnv1a(const std::vector<double>& values, std::uint64_t hash = 1469598103934665603ull) {
    for (double value : values) {
        std::uint64_t bits;  // std::bit_cast is missing from the browser build's C++ library
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i) {
            hash ^= (bits >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

// The motion this scene must make, bit for bit, on every build (debug, release, web). A change of
// compiler flags, Box2D build or maths library that moves any body fails here. When such a change is
// intended, run this test: its failure prints the new values as lines to paste over these two, and
// the commit says why the motion changed.
constexpr std::uint64_t EXPECTED_FINAL_STATE = 0x36f77c7c63c50c9aull;
constexpr std::uint64_t EXPECTED_TRAJECTORY = 0xe6a6dc1fec783a0bull;

std::string constantLine(const char* name, std::uint64_t value) {
    char line[96];
    std::snprintf(line, sizeof line, "constexpr std::uint64_t %s = 0x%016llxull;", name,
                  static_cast<unsigned long long>(value));
    return line;
}

TEST(DeterminismTest, SceneMakesTheRecordedMotionBitForBitOnEveryRun) {
    const std::vector<Frame> first = DeterminismScene().run();
    const std::vector<Frame> second = DeterminismScene().run();
    ASSERT_EQ(first.size(), static_cast<std::size_t>(TICKS));
    ASSERT_EQ(second.size(), first.size());
    std::uint64_t trajectory = 1469598103934665603ull;
    for (std::size_t tick = 0; tick < first.size(); ++tick) {
        ASSERT_EQ(first[tick].values.size(), second[tick].values.size());
        ASSERT_EQ(0, std::memcmp(first[tick].values.data(), second[tick].values.data(),
                                 first[tick].values.size() * sizeof(double)))
            << "runs part at tick " << tick + 1;
        trajectory = fnv1a(first[tick].values, trajectory);
    }
    const std::uint64_t finalState = fnv1a(first.back().values);
    EXPECT_TRUE(finalState == EXPECTED_FINAL_STATE && trajectory == EXPECTED_TRAJECTORY)
        << "the motion changed; if that is intended, the new values are:\n"
        << constantLine("EXPECTED_FINAL_STATE", finalState) << "\n"
        << constantLine("EXPECTED_TRAJECTORY", trajectory);
    // The scene really moves: the bodies are not all where they started.
    EXPECT_NE(fnv1a(first.front().values), finalState);
    // The bomb (last body) disposed itself inside a contact callback on the way.
    const auto& last = first.back().values;
    EXPECT_TRUE(std::all_of(last.end() - 5, last.end(), [](double v) { return v == 0; }));
}

}  // namespace
}  // namespace boltreef::physics::testing

/*
 * Shared setup for the physics tests: tags, a material, a log recorder and a fixture that joins an
 * engine to a small physics world. Bodies are built against the world and so exist in Box2D at
 * once, but they sync with their shared position only after addToEngine, start and a first tick in
 * which the listeners join. Tests then advance time through the engine rather than by stepping the
 * world themselves.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/logging/ILogAdapter.h"
#include "common/logging/Log.h"
#include "common/logging/TraceLogAdapter.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "physics/Material.h"
#include "physics/NamedTag.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/ManualRuntime.h"

namespace boltreef::physics::testing {

using common::geometry::Vector2;
using engine::components::Position;
using engine::components::Rotation;

// Stand-ins for the game's tags: compared by identity.
inline const NamedTag PLAYER{"player"};
// Inline gives each tag one address across the whole program, which comparison by identity relies
// on; a plain const would make a separate object in every source file.
inline const NamedTag BOLT{"bolt"};
inline const NamedTag BOMB{"bomb"};
inline const NamedTag SPRING{"spring"};

// Density comes first and restitution last. Density 1 makes a body's mass equal its area in Box2D
// units, which the expected masses and forces use.
inline const Material WOOD{1.0, 0.5, 0.1};

// Keeps every log line written while it lives.
class LogCapture {
public:
    LogCapture() { common::logging::Log::setDefaultAdapter(adapter_); }
    // Installs a new trace adapter instead of the one that was active before, so two captures must
    // not overlap.
    ~LogCapture() {
        common::logging::Log::setDefaultAdapter(std::make_shared<common::logging::TraceLogAdapter>());
    }
    // A live reference: it grows with later log lines and is valid as long as the capture exists.
    const std::vector<std::string>& lines() const { return adapter_->lines; }
    // Looks for the text within a single line, so text spread over two lines is not found.
    bool contains(const std::string& text) const {
        for (const auto& line : adapter_->lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    struct Adapter : common::logging::ILogAdapter {
        void print(const common::logging::LogSender&, const common::logging::LogLevel&, const std::string& line) override {
            lines.push_back(line);
        }
        std::vector<std::string> lines;
    };
    std::shared_ptr<Adapter> adapter_ = std::make_shared<Adapter>();
};

// A level-like world: scale 30, gravity 200 px/s^2 down, 1/20 s per tick, no sleeping.
class PhysicsFixture {
protected:
    // Members are built in this order and destroyed in reverse, so the runtime is there before the
    // engine and outlives it.
    platform::ManualRuntime runtime;
    std::shared_ptr<engine::core::Engine> engine = std::make_shared<engine::core::Engine>();
    std::shared_ptr<PhysicsWorld> world = makeWorld();

    static std::shared_ptr<PhysicsWorld> makeWorld(bool withGravity = true) {
        auto result = std::make_shared<PhysicsWorld>(false);
        // Set before the gravity, which is given in pixels and converted with this scale: 200 / 30
        // is about 6.67 units.
        result->setWorldScale(30);
        if (withGravity) result->setGravity(Vector2(0, 200));
        result->setTimeStep(1.0 / 20.0);
        return result;
    }

    // The world joins the engine first, so its step precedes every body's sync in a tick.
    PhysicsFixture() { engine->addComponent(world); }

    void start() { engine->start(); }

    // A square of `side` pixels centred on the body origin.
    static std::vector<Vector2> square(double side, double cx = 0, double cy = 0) {
        // Corners run top left, top right, bottom right, bottom left on a screen with y down. For
        // example, square(10, 0, -25) spans (-5, -30) to (5, -20).
        const double h = side / 2;
        return {{cx - h, cy - h}, {cx + h, cy - h}, {cx + h, cy + h}, {cx - h, cy + h}};
    }

    // The outline is relative to the body's origin, so the fixture is added first and x and y move
    // the whole body. Passing nullptr as material gives a sensor without a tag.
    std::shared_ptr<PhysicsBody> box(double x, double y, double side, const BodyType& type = BodyType::DYNAMIC,
                                     const ShapeTag& tag = {}, const Material* material = &WOOD) {
        auto body = std::make_shared<PhysicsBody>(world);
        body->addPolygon(square(side), material, tag);
        place(*body, x, y, type);
        return body;
    }

    std::shared_ptr<PhysicsBody> ball(double x, double y, double radius, const BodyType& type = BodyType::DYNAMIC,
                                      const ShapeTag& tag = {}, const Material* material = &WOOD) {
        auto body = std::make_shared<PhysicsBody>(world);
        body->addCircle(Vector2(0, 0), radius, material, tag);
        place(*body, x, y, type);
        return body;
    }

    static void place(PhysicsBody& body, double x, double y, const BodyType& type) {
        // Hands over components instead of plain numbers, so position() and rotation() are set
        // from here on and the sync has something to write to.
        body.setPosition(std::make_shared<Position>(x, y));
        body.setRotation(std::make_shared<Rotation>(0));
        body.setType(type);
    }

    // An entity holding the body, added to the engine.
    std::shared_ptr<engine::core::Entity> addToEngine(std::shared_ptr<PhysicsBody> body) {
        // The caller's own pointer stays usable, since the body was passed by value and the copy
        // is what moves into the entity.
        auto entity = engine::core::Entity::fromComponents(std::move(body));
        engine->addComponent(entity);
        return entity;
    }
};

}  // namespace boltreef::physics::testing

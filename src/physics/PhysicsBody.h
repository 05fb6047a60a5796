#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <box2d/b2_math.h>

#include "common/geometry/Vector2.h"
#include "engine/components/Position.h"
#include "engine/components/Rotation.h"
#include "engine/core/Component.h"
#include "physics/BodyType.h"
#include "physics/FixtureData.h"
#include "physics/Material.h"
#include "physics/ShapeTag.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace boltreef::physics {

class PhysicsWorld;

// One rigid body of a level. Owns its engine body, keeps the entity's shared Position and Rotation in step
// with it (dynamic and kinematic bodies, once per tick after the world's step) and speaks stage units:
// pixels, pixels per second, radians.
class PhysicsBody : public engine::core::Component {
public:
    using Vector2 = common::geometry::Vector2;
    using Position = engine::components::Position;
    using Rotation = engine::components::Rotation;

    // The rotation read back is the engine angle's remainder by this value (the sign kept).
    static constexpr double ROTATION_PERIOD = 6.28318530717959;

    explicit PhysicsBody(std::shared_ptr<PhysicsWorld> world);
    ~PhysicsBody() override;

    std::string_view className() const override { return "PhysicsBody"; }

    // Body-local points in pixels. A polygon the engine would reject (concave, more than 8 vertices) is split
    // into convex pieces sharing material and tag; one that cannot be used (fewer than 3 points, no area,
    // crossing edges) is logged as an error naming `context` and the tag, and false is returned.
    // Without a material the fixtures are untagged sensors.
    bool addPolygon(const std::vector<Vector2>& points, const Material* material = nullptr, const ShapeTag& tag = {},
                    std::string_view context = {});
    bool addCircle(const Vector2& center, double radius, const Material* material = nullptr, const ShapeTag& tag = {},
                   std::string_view context = {});

    void stopMoving();
    // Impulse and force in stage units, at a world point in pixels. A force acts on the next step only.
    void applyImpulse(const Vector2& impulse, const Vector2& point);
    void applyForce(const Vector2& force, const Vector2& point);

    void applyPosition();
    void applyRotation();
    void updateBoxBody();
    // Pulls the engine pose into `position` and `rotation`.
    void updateComponent();

    // Operations by tag: a none filter matches every fixture.
    PhysicsBody& setAsSensor(bool sensor, const ShapeTag& filter = {});
    PhysicsBody& setShapeTag(const ShapeTag& tag, const ShapeTag& filter = {});
    PhysicsBody& setCollisionGroup(int group, const ShapeTag& filter = {});
    PhysicsBody& setCategoryBits(uint16_t bits, const ShapeTag& filter = {});
    PhysicsBody& setMaskBits(uint16_t bits, const ShapeTag& filter = {});

    Vector2 toWorldPoint(const Vector2& local) const;
    Vector2& toWorldPoint(const Vector2& local, Vector2& out) const;
    Vector2 toLocalPoint(const Vector2& world) const;
    Vector2& toLocalPoint(const Vector2& world, Vector2& out) const;
    Vector2 toWorldVector(const Vector2& local) const;
    Vector2& toWorldVector(const Vector2& local, Vector2& out) const;
    Vector2 toLocalVector(const Vector2& world) const;
    Vector2& toLocalVector(const Vector2& world, Vector2& out) const;

    // Moving, turning, retyping and switching a body inside a contact handler take effect right after the
    // engine's step; creating bodies, shapes and joints there is a GameError.

    // The body origin as the engine has it; setPosition(Vector2) moves it without touching `position`.
    Vector2 getPosition() const;
    Vector2& getPosition(Vector2& out) const;
    void setPosition(const Vector2& origin);
    Vector2 getWorldCenter() const;
    Vector2& getWorldCenter(Vector2& out) const;
    void setWorldCenter(const Vector2& center);
    Vector2 getLocalCenter() const;
    Vector2& getLocalCenter(Vector2& out) const;

    double angularVelocity() const;  // radians per second
    void setAngularVelocity(double radiansPerSecond);
    // Pixels per second. The same cached object on every read, overwritten by the next read.
    const Vector2& linearVelocity() const;
    void setLinearVelocity(const Vector2& pixelsPerSecond);
    double linearVelocityMod() const;
    double linearVelocityModSq() const;
    double mass() const;  // engine mass, unconverted
    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);
    bool fixedRotation() const;
    void setFixedRotation(bool fixed);
    bool isBullet() const;
    void setBullet(bool bullet);
    bool isActive() const;
    void setActive(bool active);

    // The shared transform components; assigning pushes them into the engine at once.
    const std::shared_ptr<Position>& position() const { return position_; }
    void setPosition(std::shared_ptr<Position> position);
    const std::shared_ptr<Rotation>& rotation() const { return rotation_; }
    void setRotation(std::shared_ptr<Rotation> rotation);

    const BodyType& type() const { return *type_; }
    void setType(const BodyType& type);

    PhysicsWorld& world() const { return *world_; }
    const std::shared_ptr<PhysicsWorld>& worldPtr() const { return world_; }
    // Null once disposed.
    b2Body* boxBody() const { return body_; }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    template <class Change>
    void forEachFixture(const ShapeTag& filter, Change&& change);
    void addFixture(const b2Shape& shape, const Material* material, const ShapeTag& tag);
    void applySyncRule();
    // Inside the engine's step these wait until it ends (the engine refuses them there).
    void moveOrigin(const b2Vec2& origin);
    void turn(float angle);
    void release();

    std::shared_ptr<PhysicsWorld> world_;
    b2Body* body_ = nullptr;
    std::vector<std::unique_ptr<FixtureData>> fixtureData_;
    std::shared_ptr<Position> position_;
    std::shared_ptr<Rotation> rotation_;
    const BodyType* type_ = &BodyType::STATIC;
    mutable Vector2 velocity_;
};

}  // namespace boltreef::physics

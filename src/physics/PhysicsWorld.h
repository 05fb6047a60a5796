#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

#include "common/geometry/Vector2.h"
#include "engine/core/Component.h"
#include "physics/FixtureData.h"
#include "physics/LiveHandles.h"
#include "physics/Rect.h"
#include "physics/ShapeTag.h"

class b2Body;
class b2Joint;
class b2World;

namespace boltreef::physics {

class CollisionManager;
class ContactListener;
class PhysicsBody;

// One physics world per level. Steps the engine world once per tick by a fixed time step, converts between
// stage pixels (y down) and engine units through `worldScale`, answers queries with game bodies and destroys
// engine bodies and joints only between steps.
class PhysicsWorld : public engine::core::Component {
public:
    using Vector2 = common::geometry::Vector2;
    using BodyCondition = std::function<bool(const PhysicsBody&)>;
    using BodyList = std::vector<std::shared_ptr<PhysicsBody>>;

    explicit PhysicsWorld(bool allowSleeping = true);
    ~PhysicsWorld() override;

    std::string_view className() const override { return "PhysicsWorld"; }

    double worldScale() const { return worldScale_; }  // stage pixels per engine unit
    void setWorldScale(double scale) { worldScale_ = scale; }
    double timeStep() const { return timeStep_; }  // simulated seconds per tick
    void setTimeStep(double seconds) { timeStep_ = seconds; }
    int velocityIterations() const { return velocityIterations_; }
    void setVelocityIterations(int count) { velocityIterations_ = count; }
    int positionIterations() const { return positionIterations_; }
    void setPositionIterations(int count) { positionIterations_ = count; }

    // Pixels per second squared.
    Vector2 gravity() const;
    void setGravity(const Vector2& pixelsPerSecond2);

    b2World& boxWorld() const { return *boxWorld_; }
    // A fixed body at the origin, standing in for a missing joint body.
    b2Body* groundBody() const { return groundBody_; }

    b2Vec2 toBoxVector(const Vector2& point) const;
    b2Vec2& toBoxVector(const Vector2& point, b2Vec2& out) const;
    Vector2 fromBoxVector(const b2Vec2& vector) const;
    Vector2& fromBoxVector(const b2Vec2& vector, Vector2& out) const;
    b2AABB toBoxBounds(const Rect& rect) const;
    b2AABB& toBoxBounds(const Rect& rect, b2AABB& out) const;
    double toBoxUnit(double pixels) const { return pixels / worldScale_; }
    double fromBoxUnit(double units) const { return units * worldScale_; }

    // Bodies with a fixture containing the point, each once, in the engine's reporting order.
    BodyList getBodiesAtPoint(const Vector2& point, const BodyCondition& condition = {}) const;
    std::shared_ptr<PhysicsBody> getBodyAtPoint(const Vector2& point, const BodyCondition& condition = {}) const;
    // Bodies with a fixture whose bounding box overlaps the rectangle (a broad test).
    BodyList getBodiesInRect(const Rect& rect, const BodyCondition& condition = {}) const;

    // -1, -2, -3, ...: fixtures sharing a negative group never collide.
    int getNextNegativeGroup();

    // The listener of exactly this ordered pair (or single tag), made on first request.
    // NullPointerError without tag A.
    std::shared_ptr<ContactListener> getContactListener(const ShapeTag& tagA, const ShapeTag& tagB = {});
    void removeContactListener(const ShapeTag& tagA, const ShapeTag& tagB = {});

    // Queue for destruction after the next step. The fixture records stay alive until then, so contacts
    // reported in between can still read their tags.
    void removeBody(b2Body* body, std::vector<std::unique_ptr<FixtureData>> fixtureData = {});
    void removeJoint(b2Joint* joint);

    // One world tick: step, clear forces, destroy the queued bodies and then the queued joints.
    // An error thrown by a contact handler ends that handler; it is raised again here once the tick is done,
    // so it never unwinds through the engine's step.
    void step();

    // True inside the engine's step (contact callbacks), when the engine refuses to move, retype, switch or
    // create bodies and joints.
    bool isLocked() const;
    // Runs the change now, or right after the current step when the world is locked (in the order given,
    // before queued bodies are destroyed).
    void runWhenUnlocked(std::function<void()> change);
    // Raised by the world tick after the step; for the collision manager.
    void captureCallbackError(std::exception_ptr error);
    // GameError naming `what` when the world is locked.
    void assertUnlocked(const char* what) const;

    std::size_t queuedBodyCount() const { return bodiesToRemove_.size(); }
    std::size_t queuedJointCount() const { return jointsToRemove_.size(); }

protected:
    void onInitialize() override;
    void onDispose() override;

private:
    class DestructionListener;
    struct QueuedBody {
        b2Body* body;
        std::vector<std::unique_ptr<FixtureData>> fixtureData;
    };

    void collectBodies(const b2AABB& bounds, const b2Vec2* point, std::size_t limit, const BodyCondition& condition,
                       BodyList& result) const;
    void forgetJoint(b2Joint* joint);
    void destroyQueued();

    double worldScale_ = 30;
    double timeStep_ = 1.0 / 30.0;
    int velocityIterations_ = 10;
    int positionIterations_ = 10;
    std::unique_ptr<b2World> boxWorld_;
    std::unique_ptr<DestructionListener> destructionListener_;
    std::unique_ptr<CollisionManager> collisionManager_;
    b2Body* groundBody_ = nullptr;
    int negativeGroup_ = 0;
    std::vector<QueuedBody> bodiesToRemove_;
    std::vector<QueuedBody> bodiesBeingRemoved_;
    std::vector<b2Joint*> jointsToRemove_;
    std::vector<b2Joint*> jointsBeingRemoved_;
    LiveHandles liveHandles_;
    std::vector<std::function<void()>> afterStep_;
    std::exception_ptr callbackError_;
    // The engine keeps gravity in single precision; the value set is read back as given.
    Vector2 gravity_;
    b2Vec2 boxGravity_{0, 0};
    double gravityScale_ = 0;
};

}  // namespace boltreef::physics

#pragma once

#include <memory>

#include "common/geometry/Vector2.h"
#include "engine/core/Component.h"

class b2Body;
class b2Joint;

namespace boltreef::physics {
class PhysicsBody;
class PhysicsWorld;
}  // namespace boltreef::physics

namespace boltreef::physics::joints {

// Base of the joint components. The engine joint exists from construction on (so a joint acts before its
// component is initialized); disposing the component queues the engine joint for destruction after the
// next step. A missing body stands for the world's ground body.
class JointBase : public engine::core::Component {
public:
    using Vector2 = common::geometry::Vector2;
    using BodyPtr = std::shared_ptr<PhysicsBody>;

    ~JointBase() override;

    std::string_view className() const override { return "JointBase"; }

    // Null once disposed, or once the engine dropped the joint together with one of its bodies.
    b2Joint* boxJoint() const { return joint_; }
    PhysicsWorld& world() const { return *world_; }

    // The engine joint's current world anchors, pixels.
    Vector2 anchorA() const;
    Vector2 anchorB() const;
    // For a step of the world's time step, stage units.
    Vector2 reactionForce() const;
    double reactionTorque() const;

protected:
    // Takes the world from the first body given; GameError "Cannot resolve world" without any.
    JointBase(const BodyPtr& first, const BodyPtr& second);

    b2Body* boxBodyOf(const BodyPtr& body) const;
    void setBoxJoint(b2Joint* joint);
    // Distance and prismatic joints go away with either of their bodies (until the joint is disposed).
    void followBodies(const BodyPtr& first, const BodyPtr& second);

    void onDispose() override;

private:
    friend class physics::PhysicsWorld;
    void onBoxJointDestroyed() { joint_ = nullptr; }
    void onBodyDisposed();

    std::shared_ptr<PhysicsWorld> world_;
    b2Joint* joint_ = nullptr;
};

}  // namespace boltreef::physics::joints

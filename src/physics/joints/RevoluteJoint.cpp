/*
 * Pins two bodies together with a Box2D revolute joint and passes limit and motor calls on to it.
 * The constructor creates the engine joint and stores it; the limit and motor methods fetch it
 * again through revoluteJoint() and test it for null. Once the engine joint is gone, setters do
 * nothing and getters return 0 or false.
 */
#include "physics/joints/RevoluteJoint.h"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include "physics/PhysicsWorld.h"

namespace boltreef::physics::joints {

RevoluteJoint::RevoluteJoint(BodyPtr bodyA, BodyPtr bodyB, const Vector2& anchor)
    : JointBase(bodyA, bodyB), bodyA_(std::move(bodyA)), bodyB_(std::move(bodyB)) {
    b2RevoluteJointDef definition;
    // Initialize turns the world anchor into local points and takes the current angle difference
    // as the reference, so bodies at 0.2 and 0.5 radians start with a joint angle of 0, not 0.3.
    // The members are used because the parameters have been moved from.
    definition.Initialize(boxBodyOf(bodyA_), boxBodyOf(bodyB_), world().toBoxVector(anchor));
    world().assertUnlocked("Creating a joint");
    setBoxJoint(world().boxWorld().CreateJoint(&definition));
}

b2RevoluteJoint* RevoluteJoint::revoluteJoint() const { return static_cast<b2RevoluteJoint*>(boxJoint()); }

void RevoluteJoint::setMaxMotorTorque(double torque) {
    if (auto* joint = revoluteJoint()) joint->SetMaxMotorTorque(static_cast<float>(torque));
}

double RevoluteJoint::lowerLimit() const { return revoluteJoint() ? revoluteJoint()->GetLowerLimit() : 0.0; }

void RevoluteJoint::setLowerLimit(double radians) {
    if (auto* joint = revoluteJoint()) joint->SetLimits(static_cast<float>(radians), joint->GetUpperLimit());
}

double RevoluteJoint::upperLimit() const { return revoluteJoint() ? revoluteJoint()->GetUpperLimit() : 0.0; }

void RevoluteJoint::setUpperLimit(double radians) {
    if (auto* joint = revoluteJoint()) joint->SetLimits(joint->GetLowerLimit(), static_cast<float>(radians));
}

double RevoluteJoint::motorSpeed() const { return revoluteJoint() ? revoluteJoint()->GetMotorSpeed() : 0.0; }

void RevoluteJoint::setMotorSpeed(double radiansPerSecond) {
    if (auto* joint = revoluteJoint()) joint->SetMotorSpeed(static_cast<float>(radiansPerSecond));
}

double RevoluteJoint::motorTorque() const {
    auto* joint = revoluteJoint();
    // Box2D multiplies the motor's last impulse by the inverse time step: with a step of 0.02, an
    // impulse of 0.1 reads as a torque of 5.
    return joint ? joint->GetMotorTorque(static_cast<float>(1.0 / world().timeStep())) : 0.0;
}

bool RevoluteJoint::motorEnabled() const { return revoluteJoint() && revoluteJoint()->IsMotorEnabled(); }

void RevoluteJoint::setMotorEnabled(bool enabled) {
    if (auto* joint = revoluteJoint()) joint->EnableMotor(enabled);
}

bool RevoluteJoint::limitsEnabled() const { return revoluteJoint() && revoluteJoint()->IsLimitEnabled(); }

void RevoluteJoint::setLimitsEnabled(bool enabled) {
    if (auto* joint = revoluteJoint()) joint->EnableLimit(enabled);
}

}  // namespace boltreef::physics::joints

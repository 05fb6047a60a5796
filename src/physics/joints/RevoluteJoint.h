#pragma once

#include "physics/joints/JointBase.h"

class b2RevoluteJoint;

namespace boltreef::physics::joints {

// A pin: body B turns about the anchor relative to body A. Limits and motor are off until switched on.
// It does not follow its bodies: the engine joint goes with a destroyed body and the component stays.
class RevoluteJoint : public JointBase {
public:
    RevoluteJoint(BodyPtr bodyA, BodyPtr bodyB, const Vector2& anchor);

    std::string_view className() const override { return "RevoluteJoint"; }

    const BodyPtr& bodyA() const { return bodyA_; }
    const BodyPtr& bodyB() const { return bodyB_; }
    b2RevoluteJoint* revoluteJoint() const;

    void setMaxMotorTorque(double torque);
    double lowerLimit() const;  // radians
    // Writing one limit keeps the other unless they would cross; then the other moves along with it.
    void setLowerLimit(double radians);
    double upperLimit() const;
    void setUpperLimit(double radians);
    double motorSpeed() const;  // radians per second
    void setMotorSpeed(double radiansPerSecond);
    double motorTorque() const;
    bool motorEnabled() const;
    void setMotorEnabled(bool enabled);
    bool limitsEnabled() const;
    void setLimitsEnabled(bool enabled);

private:
    BodyPtr bodyA_;
    BodyPtr bodyB_;
};

}  // namespace boltreef::physics::joints

#pragma once

#include "physics/joints/JointBase.h"

class b2DistanceJoint;

namespace boltreef::physics::joints {

// Keeps two anchors at a distance: rigid while the frequency is 0, a spring around the length above it.
// Removes itself from its owner when either body is disposed.
class DistanceJoint : public JointBase {
public:
    DistanceJoint(BodyPtr bodyA, const Vector2& anchorA, BodyPtr bodyB, const Vector2& anchorB);

    std::string_view className() const override { return "DistanceJoint"; }

    const BodyPtr& bodyA() const { return bodyA_; }
    const BodyPtr& bodyB() const { return bodyB_; }
    b2DistanceJoint* distanceJoint() const;

    double jointLength() const;  // pixels
    void setJointLength(double pixels);
    double frequency() const { return frequency_; }  // hertz
    void setFrequency(double hertz);
    double dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(double ratio);

protected:
    void onInitialize() override;

private:
    // The engine takes stiffness and damping; derive them from frequency and ratio with the bodies' masses.
    void applySpring();

    BodyPtr bodyA_;
    BodyPtr bodyB_;
    double frequency_ = 0;
    double dampingRatio_ = 0;
};

}  // namespace boltreef::physics::joints

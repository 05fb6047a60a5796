#pragma once

#include "physics/joints/JointBase.h"

namespace boltreef::physics::joints {

// Glues two bodies (or a body to the world) at the anchor. Does not follow its bodies.
class WeldJoint : public JointBase {
public:
    WeldJoint(BodyPtr bodyA, BodyPtr bodyB, const Vector2& anchor);

    std::string_view className() const override { return "WeldJoint"; }

    const BodyPtr& bodyA() const { return bodyA_; }
    const BodyPtr& bodyB() const { return bodyB_; }

private:
    BodyPtr bodyA_;
    BodyPtr bodyB_;
};

}  // namespace boltreef::physics::joints

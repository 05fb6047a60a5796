#pragma once
#include "common/geometry/Vector2.h"
#include "engine/core/Component.h"

namespace boltreef::physics {
class PhysicsBody;
}

namespace boltreef::game::location::elements::tube {

// The pull of a tube's current on one body, added as a child of that body for as long as the body
// touches the tube: every tick it cancels the body's weight and pushes it along the tube. The push
// does not depend on the mass, so light bodies are driven faster.
class TubeFlowForce : public engine::core::Component {
public:
    using Vector2 = common::geometry::Vector2;

    static constexpr double DEFAULT_POWER = 150;  // stage units of force

    // `rotation` is the tube's at entry (radians): the push points along it. With `applyAtPoint`
    // the push acts at `contactPoint` instead of the centre of mass.
    TubeFlowForce(physics::PhysicsBody& body, double rotation, const Vector2& contactPoint, bool applyAtPoint);

    std::string_view className() const override { return "TubeFlowForce"; }

    // Set before the force is added to its body.
    double tubeFlowPower() const { return tubeFlowPower_; }
    void setTubeFlowPower(double power) { tubeFlowPower_ = power; }

    const Vector2& antiGravity() const { return antiGravity_; }
    const Vector2& flowForce() const { return flowForce_; }
    double rotation() const { return rotation_; }

    void apply();

protected:
    void onInitialize() override;

private:
    physics::PhysicsBody* body_;  // the parent: this force lives and dies with it
    double rotation_;
    Vector2 contactPoint_;
    bool applyAtPoint_;
    double tubeFlowPower_ = DEFAULT_POWER;
    Vector2 antiGravity_;
    Vector2 flowForce_;
    Vector2 center_;
};

}  // namespace boltreef::game::location::elements::tube

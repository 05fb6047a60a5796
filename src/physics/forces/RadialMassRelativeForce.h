#pragma once

#include <limits>
#include <memory>

#include "common/geometry/Vector2.h"
#include "engine/core/Component.h"

namespace boltreef::physics {
class PhysicsBody;
}

namespace boltreef::physics::forces {

// Pushes a body away from a centre with power x mass (clamped), falling off linearly to nothing at
// `maxDistance`: an acceleration independent of the body's mass, up to the clamp.
class RadialMassRelativeForce : public engine::core::Component {
public:
    using Vector2 = common::geometry::Vector2;

    static constexpr double DEFAULT_MAX_DISTANCE = 200;  // pixels
    static constexpr double DEFAULT_POWER = 100;         // force per unit of mass

    RadialMassRelativeForce(std::shared_ptr<PhysicsBody> body, const Vector2& center);

    std::string_view className() const override { return "RadialMassRelativeForce"; }

    RadialMassRelativeForce& setMaxDistance(double pixels);
    RadialMassRelativeForce& setPower(double power);
    RadialMassRelativeForce& setLimits(double minForce, double maxForce);

    const Vector2& center() const { return center_; }
    void setCenter(const Vector2& center) { center_ = center; }
    double maxDistance() const { return maxDistance_; }
    double power() const { return power_; }
    const std::shared_ptr<PhysicsBody>& body() const { return body_; }

    // The force this tick would apply, stage units.
    Vector2& computeForce(Vector2& out);
    void apply();

protected:
    void onInitialize() override;

private:
    std::shared_ptr<PhysicsBody> body_;
    Vector2 center_;
    double maxDistance_ = DEFAULT_MAX_DISTANCE;
    double power_ = DEFAULT_POWER;
    double minForce_ = -std::numeric_limits<double>::infinity();
    double maxForce_ = std::numeric_limits<double>::infinity();
    Vector2 worldCenter_;
    Vector2 force_;
};

}  // namespace boltreef::physics::forces

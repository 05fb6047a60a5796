#pragma once

#include <memory>
#include <optional>

#include "common/geometry/Vector2.h"
#include "engine/core/Component.h"

namespace boltreef::physics {
class PhysicsBody;
}

namespace boltreef::physics::forces {

// Applies one force (stage units, fixed world direction) at a body-local point on every tick.
class ConstantForce : public engine::core::Component {
public:
    using Vector2 = common::geometry::Vector2;

    // The point defaults to the body's local centre of mass at construction.
    ConstantForce(std::shared_ptr<PhysicsBody> body, const Vector2& force,
                  std::optional<Vector2> localPoint = std::nullopt);

    std::string_view className() const override { return "ConstantForce"; }

    const Vector2& force() const { return force_; }
    void setForce(const Vector2& force) { force_ = force; }
    const std::shared_ptr<PhysicsBody>& body() const { return body_; }

    void apply();

protected:
    void onInitialize() override;

private:
    std::shared_ptr<PhysicsBody> body_;
    Vector2 force_;
    Vector2 localPoint_;
    Vector2 worldPoint_;
};

}  // namespace boltreef::physics::forces

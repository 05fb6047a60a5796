/*
 * Pushes a body away from a point on each tick, with a strength taken from its mass and distance.
 * Once initialized, the frame listener runs apply, which needs computeForce to go first because
 * that call also refreshes worldCenter_, the point of application.
 */
#include "physics/forces/RadialMassRelativeForce.h"

#include <algorithm>
#include <cmath>

#include "common/errors/ContractErrors.h"
#include "physics/PhysicsBody.h"

namespace boltreef::physics::forces {

RadialMassRelativeForce::RadialMassRelativeForce(std::shared_ptr<PhysicsBody> body, const Vector2& center)
    : body_(std::move(body)), center_(center) {
    if (!body_) throw common::errors::NullPointerError();
}

RadialMassRelativeForce& RadialMassRelativeForce::setMaxDistance(double pixels) {
    maxDistance_ = pixels;
    return *this;
}

RadialMassRelativeForce& RadialMassRelativeForce::setPower(double power) {
    power_ = power;
    return *this;
}

RadialMassRelativeForce& RadialMassRelativeForce::setLimits(double minForce, double maxForce) {
    minForce_ = minForce;
    maxForce_ = maxForce;
    return *this;
}

void RadialMassRelativeForce::onInitialize() {
    Component::onInitialize();
    addFrameListener(bind(&RadialMassRelativeForce::apply));
}

RadialMassRelativeForce::Vector2& RadialMassRelativeForce::computeForce(Vector2& out) {
    body_->getWorldCenter(worldCenter_);
    const double dx = worldCenter_.x - center_.x;
    const double dy = worldCenter_.y - center_.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // At 50 of 200 pixels the falloff is 0.75, so a mass of 2 at power 100 gives 200 * 0.75 = 150.
    // Beyond the maximum distance the cap keeps it at 0 instead of turning the push into a pull.
    const double falloff = 1 - std::min(distance / maxDistance_, 1.0);
    double magnitude = power_ * body_->mass();
    // The limits act before the falloff, so the applied force can still end up below minForce_.
    if (magnitude < minForce_) magnitude = minForce_;
    if (magnitude > maxForce_) magnitude = maxForce_;
    if (distance > 0) {
        out.x = dx / distance * magnitude * falloff;
        out.y = dy / distance * magnitude * falloff;
    } else {
        out.x = 0;
        out.y = 0;
    }
    return out;
}

void RadialMassRelativeForce::apply() {
    if (body_->boxBody() == nullptr) return;  // the body was swapped or disposed before this component
    computeForce(force_);
    body_->applyForce(force_, worldCenter_);
}

}  // namespace boltreef::physics::forces

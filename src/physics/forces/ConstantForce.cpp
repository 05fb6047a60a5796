/*
 * Registers a per-tick callback at initialization that finds the current world position of a fixed
 * body-local point and applies the force there, without turning it with the body.
 */
#include "physics/forces/ConstantForce.h"

#include "common/errors/ContractErrors.h"
#include "physics/PhysicsBody.h"

namespace boltreef::physics::forces {

ConstantForce::ConstantForce(std::shared_ptr<PhysicsBody> body, const Vector2& force, std::optional<Vector2> localPoint)
    : body_(std::move(body)), force_(force) {
    if (!body_) throw common::errors::NullPointerError();
    // Read once, so a later shift of the centre of mass does not move the point.
    localPoint_ = localPoint ? *localPoint : body_->getLocalCenter();
}

void ConstantForce::onInitialize() {
    Component::onInitialize();
    addFrameListener(bind(&ConstantForce::apply));
}

void ConstantForce::apply() {
    if (body_->boxBody() == nullptr) return;  // the body was swapped or disposed before this component
    body_->toWorldPoint(localPoint_, worldPoint_);
    body_->applyForce(force_, worldPoint_);
}

}  // namespace boltreef::physics::forces

/*
 * Computes two force vectors once, when the component initializes, and applies them to the body on
 * each frame. A power set after that changes nothing in a running force.
 */
#include "game/location/elements/tube/TubeFlowForce.h"

#include <cmath>

#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"

namespace boltreef::game::location::elements::tube {

TubeFlowForce::TubeFlowForce(physics::PhysicsBody& body, double rotation, const Vector2& contactPoint, bool applyAtPoint)
    : body_(&body), rotation_(rotation), contactPoint_(contactPoint), applyAtPoint_(applyAtPoint) {}

void TubeFlowForce::onInitialize() {
    Component::onInitialize();
    // Fixed at entry: the weight to cancel and the push do not change while the body stays inside.
    const double mass = body_->mass();
    const Vector2 gravity = body_->world().gravity();
    // With mass 2 and gravity (0, 10) this is (0, -20). The push below ignores mass: rotation 0
    // and power 150 give (150, 0).
    antiGravity_ = Vector2(-gravity.x * mass, -gravity.y * mass);
    flowForce_ = Vector2(std::cos(rotation_) * tubeFlowPower_, std::sin(rotation_) * tubeFlowPower_);
    addFrameListener(bind(&TubeFlowForce::apply));
}

void TubeFlowForce::apply() {
    if (body_->boxBody() == nullptr) return;
    // The centre is read anew on each call because the body moves.
    body_->getWorldCenter(center_);
    body_->applyForce(antiGravity_, center_);
    body_->applyForce(flowForce_, applyAtPoint_ ? contactPoint_ : center_);
}

}  // namespace boltreef::game::location::elements::tube

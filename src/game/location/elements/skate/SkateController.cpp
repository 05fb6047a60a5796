/*
 * Moves the skate to and fro with the motor of its prismatic joint. A frame listener searches the
 * level's components for the joint that holds this actor's body; setJoint() keeps it, and start()
 * turns the motor on and makes glide() the frame listener. From then on glide() chooses the
 * direction from the joint's limits and from how long the body has stood still.
 */
#include "game/location/elements/skate/SkateController.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

#include "engine/core/Engine.h"
#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "physics/PhysicsBody.h"
#include "physics/joints/PrismaticJoint.h"

namespace boltreef::game::location::elements::skate {

void SkateController::onInitialize() {
    ActorState::onInitialize();
    maxForce_ = gameplayConfig().skateMaxForce;
    // SkateProcessor adds the joint after it sets this state, so the search is repeated each frame
    // until it succeeds.
    addFrameListener(bind(&SkateController::findJoint));
}

void SkateController::findJoint() {
    const auto& body = entity().body();
    for (auto* child = loc().engine->firstChild(); child != nullptr; child = child->nextSibling()) {
        auto* joint = dynamic_cast<physics::joints::PrismaticJoint*>(child);
        if (joint == nullptr || !body || joint->jointBody() != body) continue;
        removeProcessor(bind(&SkateController::findJoint));
        setJoint(std::static_pointer_cast<physics::joints::PrismaticJoint>(joint->shared_from_this()));
        return;
    }
}

void SkateController::setJoint(std::shared_ptr<physics::joints::PrismaticJoint> joint) {
    joint_ = std::move(joint);
    speed_ = gameplayConfig().skateSpeed;
    if (on_) start();
}

void SkateController::start() {
    on_ = true;
    goRight();
    const auto step = bind(&SkateController::glide);
    // A second listener would run the stall count twice per frame, so repeated calls of start()
    // add none.
    if (!hasProcessor(step)) addFrameListener(step);
}

void SkateController::goRight() {
    on_ = true;
    goingLeft_ = false;
    if (b2PrismaticJoint* track = joint_ ? joint_->prismaticJoint() : nullptr) {
        track->EnableMotor(true);
        track->SetMaxMotorForce(static_cast<float>(maxForce_));
        track->SetMotorSpeed(static_cast<float>(speed_));
    }
}

void SkateController::glide() {
    b2PrismaticJoint* track = joint_ ? joint_->prismaticJoint() : nullptr;
    const auto& body = entity().body();
    if (track == nullptr || !body || body->boxBody() == nullptr) return;
    const double lower = track->GetLowerLimit();
    const double upper = track->GetUpperLimit();
    const double translation = track->GetJointTranslation();
    // Still means a speed below about 0.14: at 0.1 the measure is 0.05 and counts as still, at 0.2
    // it is 0.2 and counts as moving.
    if (body->boxBody()->GetLinearVelocity().LengthSquared() * 5 < STILL_MEASURE) {
        --stallCounter_;
    } else {
        stallCounter_ = 1;
    }
    // After moving, the counter stands at 1, so two still ticks take it to 0 and -1 and turn the
    // skate. It then restarts at 30, which gives a skate that remains stuck 31 more ticks before
    // it turns again.
    if (stallCounter_ < 0) {
        stallCounter_ = TURN_WAIT_TICKS;
        goingLeft_ = !goingLeft_;
    }
    track->SetMotorSpeed(static_cast<float>(goingLeft_ ? -speed_ : speed_));
    // The turn at an end takes effect in the next tick.
    if (translation < lower + LIMIT_EPSILON) goingLeft_ = false;
    if (translation > upper - LIMIT_EPSILON) goingLeft_ = true;
}

}  // namespace boltreef::game::location::elements::skate

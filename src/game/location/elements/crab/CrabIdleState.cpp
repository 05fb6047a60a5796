/*
 * Runs a crab as a cycle of rest and walk. At rest the entity is not dynamic, the motor is off and
 * a tap only records an action; when activate() is called, the motor starts and walkStep() runs
 * each tick. Reaching a limit of the track or stalling ends the walk, which flips the direction
 * and returns to rest().
 */
#include "game/location/elements/crab/CrabIdleState.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "media/Sounds.h"
#include "physics/PhysicsBody.h"
#include "physics/joints/PrismaticJoint.h"
#include "platform/display/ColorMatrixAdjuster.h"

namespace boltreef::game::location::elements::crab {

using engine::components::Direction8;

CrabIdleState::CrabIdleState(std::shared_ptr<physics::joints::PrismaticJoint> joint, int direction)
    : joint_(std::move(joint)), direction_(direction), startDirection_(direction) {}

void CrabIdleState::onInitialize() {
    ActorState::onInitialize();
    speed_ = gameplayConfig().crabSpeed;
    maxForce_ = gameplayConfig().crabMaxForce;
    // Made before rest(), whose show() already applies it. It depends on the placed direction, so
    // the tint stays when direction_ flips.
    if (startDirection_ == Direction8::RIGHT) tint_ = platform::display::ColorMatrixAdjuster().setHue(TINT_HUE).createFilter();
    rest();
}

void CrabIdleState::show(const char* animation) {
    auto picture = loc().createAnimation(animation);
    if (tint_) picture->sprite()->setFilters({tint_});
    picture->play();
    entity().setRenderer(picture);
}

void CrabIdleState::rest() {
    walking_ = false;
    // Listening ends before show() replaces the renderer and starts again on the new picture.
    taps_.stop(events());
    show(IDLE_ANIMATION);
    taps_.listen(events(), *entity().renderer());
    entity().setDynamic(false);
    if (b2PrismaticJoint* track = joint_->prismaticJoint()) track->EnableMotor(false);
}

void CrabIdleState::onTap() { loc().recordAction(std::make_shared<walkthrough::ActivateComponentAction>(*this)); }

void CrabIdleState::activate() {
    if (walking_) return;
    b2PrismaticJoint* track = joint_->prismaticJoint();
    // Without the Box2D joint nothing has changed yet, so the crab stays at rest and can still be
    // tapped.
    if (track == nullptr) return;
    walking_ = true;
    taps_.stop(events());
    show(MOVE_ANIMATION);
    entity().setDynamic(true);
    track->EnableMotor(true);
    track->SetMaxMotorForce(static_cast<float>(maxForce_));
    stallCounter_ = WALK_STALL_TICKS;
    // A walk can begin at a limit, so the end test waits: this counter falls below 0 on the 16th
    // step.
    startCounter_ = WALK_START_TICKS;
    app().sound().play(media::Sounds::crab);
    track->SetMotorSpeed(static_cast<float>(direction_ == Direction8::RIGHT ? speed_ : -speed_));
    addFrameListener(bind(&CrabIdleState::walkStep));
}

void CrabIdleState::walkStep() {
    b2PrismaticJoint* track = joint_->prismaticJoint();
    const auto& body = entity().body();
    if (track == nullptr || !body || body->boxBody() == nullptr) return;
    const double lower = track->GetLowerLimit();
    const double upper = track->GetUpperLimit();
    const double translation = track->GetJointTranslation();
    const double measure = body->boxBody()->GetLinearVelocity().LengthSquared() * 5;
    --startCounter_;
    // 5 x squared speed under 0.1 means a speed under about 0.14. From a standing start 31 still
    // steps end the walk; after a movement, 16 in a row do.
    if (measure < STILL_MEASURE) {
        --stallCounter_;
    } else {
        stallCounter_ = MOVING_STALL_TICKS;
    }
    bool stop = false;
    if (stallCounter_ < 0) {
        stallCounter_ = WALK_STALL_TICKS;
        stop = true;
    } else if (startCounter_ < 0 && (translation < lower + LIMIT_EPSILON || translation > upper - LIMIT_EPSILON)) {
        // Either limit counts, whatever the direction: with limits 0 and 3, a translation under
        // 0.05 or over 2.95 ends the walk.
        stop = true;
    }
    if (!stop) return;
    removeProcessor(bind(&CrabIdleState::walkStep));
    direction_ = direction_ == Direction8::RIGHT ? Direction8::LEFT : Direction8::RIGHT;
    rest();
}

}  // namespace boltreef::game::location::elements::crab

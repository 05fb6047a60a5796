/*
 * Releases the shell with its start velocity, plays the blast and then swings the barrel back to
 * rest. The steps are chained by callbacks: the end of the animation starts the tween, and the end
 * of the tween puts the cannon into its idle state. The tween reaches the barrel through the
 * numeric property methods, which keep the entity, its body and its picture in step.
 */
#include "game/location/elements/cannon/CannonFireState.h"

#include "common/errors/ContractErrors.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/cannon/CannonData.h"
#include "game/location/elements/cannon/CannonIdleState.h"
#include "motion/easing/Back.h"
#include "physics/PhysicsBody.h"

namespace boltreef::game::location::elements::cannon {

namespace {
constexpr std::string_view BARREL_ROTATION = "barrelRotation";
}

void CannonFireState::onInitialize() {
    ActorState::onInitialize();
    if (!shell_->isDisposed()) {
        if (const auto& picture = shell_->renderer()) picture->setVisible(true);
        if (const auto& body = shell_->body()) {
            // Out of the barrel first: the shell meets nothing in its first step.
            body->setMaskBits(0);
            body->setActive(true);
            body->setLinearVelocity(velocity_);
            // Box2D checks a bullet continuously against moving bodies as well, so a fast shell
            // does not jump through them between steps.
            body->setBullet(true);
        }
    }
    // The mask is restored in a later call, not in this one, or clearing it above would have no
    // effect.
    addDelayedCall(0, bind(&CannonFireState::letShellCollide));
    auto blast = loc().createAnimation(FIRE_ANIMATION);
    blast->onPlayComplete(bind(&CannonFireState::returnBarrel));
    blast->playForward();
    entity().setRenderer(blast);
}

void CannonFireState::letShellCollide() {
    // The shell may have been removed between the shot and this call.
    if (shell_->isDisposed()) return;
    if (const auto& body = shell_->body()) body->setMaskBits(ALL_BITS);
}

void CannonFireState::returnBarrel() {
    // The rest direction comes from CannonData because the entity's own rotation still holds the
    // aimed angle.
    const double rest = entity().getComponentByType<CannonData>()->initialRotation;
    tween(this, RETURN_DURATION)
        .to(std::string(BARREL_ROTATION), rest)
        .easing(motion::easing::Back::easeOut)
        .onComplete(bind(&CannonFireState::onReturned));
}

void CannonFireState::onReturned() { entity().setState(std::make_shared<CannonIdleState>()); }

bool CannonFireState::hasNumericProperty(std::string_view name) const { return name == BARREL_ROTATION; }

double CannonFireState::getNumericProperty(std::string_view name) const {
    // This state has a single tweened property; other names are refused with an error, so a
    // mistyped one does not pass unnoticed.
    if (name != BARREL_ROTATION) throw common::errors::ItemNotFoundError("No numeric property " + std::string(name));
    return entity().rotation()->value;
}

void CannonFireState::setNumericProperty(std::string_view name, double value) {
    if (name != BARREL_ROTATION) throw common::errors::ItemNotFoundError("No numeric property " + std::string(name));
    ActorEntity& cannon = entity();
    cannon.rotation()->value = value;
    // The entity's rotation is written first, since the body and the picture are brought up to
    // date from it.
    if (const auto& body = cannon.body()) body->applyRotation();
    if (const auto& picture = cannon.renderer()) picture->render();
}

}  // namespace boltreef::game::location::elements::cannon

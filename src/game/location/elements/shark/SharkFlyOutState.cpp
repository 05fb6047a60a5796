/*
 * Ends the shark's run in timed steps: a heavily damped sink under a lift weaker than gravity, a
 * change to a sensor, then a rise under a lift stronger than gravity. Both lifts go through
 * lift(), which keeps a single force in lift_, so the rise replaces the sinking force and does not
 * add to it.
 */
#include "game/location/elements/shark/SharkFlyOutState.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "physics/forces/ConstantForce.h"

namespace boltreef::game::location::elements::shark {

void SharkFlyOutState::onInitialize() {
    ActorState::onInitialize();
    ActorEntity& shark = entity();
    shark.rotation()->value = 0;
    if (const auto& body = shark.body()) {
        body->applyRotation();
        body->setBullet(true);
        body->setLinearDamping(SINK_DAMPING);
    }
    lift(SINK_LIFT);
    addDelayedCall(GHOST_DELAY, bind(&SharkFlyOutState::becomeGhost));
    // The stars go inside the shark's own picture, so they move with it.
    if (const auto& picture = shark.renderer()) {
        auto overShark = std::make_shared<engine::scene::VectorLayer>(picture->sprite());
        auto stars = loc().createAnimation(STARS_ANIMATION, overShark);
        stars->removeOnComplete();
        stars->playForward();
        shark.addComponent(stars);
    }
    addDelayedCall(RISE_DELAY, bind(&SharkFlyOutState::rise));
}

void SharkFlyOutState::lift(double share) {
    ActorEntity& shark = entity();
    if (lift_) {
        // A force that no longer has a parent has already been taken off, so only an attached one
        // is removed.
        if (lift_->parent() != nullptr) shark.removeComponent(*lift_);
        lift_.reset();
    }
    const auto& body = shark.body();
    if (!body) return;
    // The minus turns the force against gravity. A share of 0.75 leaves a quarter of the weight
    // pulling down; 1.5 leaves half the weight pushing up.
    const double force = -share * body->mass() * world().gravity().y;
    lift_ = std::make_shared<physics::forces::ConstantForce>(body, common::geometry::Vector2(0, force));
    shark.addComponent(lift_);
}

void SharkFlyOutState::becomeGhost() {
    if (const auto& body = entity().body()) body->setAsSensor(true);
}

void SharkFlyOutState::rise() {
    if (const auto& body = entity().body()) body->setLinearDamping(RISE_DAMPING);
    lift(RISE_LIFT);
}

}  // namespace boltreef::game::location::elements::shark

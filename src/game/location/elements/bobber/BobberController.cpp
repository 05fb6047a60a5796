/*
 * Pushes the bobber's body upward in each tick in which it isn't already rising fast enough.
 */
#include "game/location/elements/bobber/BobberController.h"

#include <box2d/b2_body.h>

#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "physics/PhysicsBody.h"

namespace boltreef::game::location::elements::bobber {

void BobberController::onInitialize() {
    ActorState::onInitialize();
    addFrameListener(bind(&BobberController::step));
}

void BobberController::step() {
    const auto& body = entity().body();
    if (!body || body->boxBody() == nullptr) return;
    // With y pointing down, -1 still gets the lift, while -2 and -3 don't.
    if (!lifts(body->boxBody()->GetLinearVelocity().y)) return;
    force_.x = 0;
    // Scaling by mass makes the acceleration bobberForce for any size.
    force_.y = -body->mass() * gameplayConfig().bobberForce;
    body->applyForce(force_, body->getWorldCenter(centre_));
}

}  // namespace boltreef::game::location::elements::bobber

/*
 * Swaps the vent's picture for the blowing animation and adds a sensor body at the vent's position
 * and rotation. Contacts with that sensor reach onBodyEnter, which hangs a radial push on the
 * entering body, and onBodyExit, which takes one off again. Both sides find the push by this
 * state's name.
 */
#include "game/location/elements/airflow/AirFlowActiveState.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/Tag.h"
#include "physics/PhysicsBody.h"
#include "physics/forces/RadialMassRelativeForce.h"

namespace boltreef::game::location::elements::airflow {

void AirFlowActiveState::onInitialize() {
    ActorState::onInitialize();
    ActorEntity& vent = entity();
    auto blowing = loc().createAnimation(ANIMATION);
    blowing->gotoRandomFrame().play();
    vent.setRenderer(blowing);

    // The zone is a second body of the vent; the vent's own body stays.
    sensor_ = createBody(SENSOR_GRAPHIC, nullptr);
    sensor_->setShapeTag(Tag::AIR_FLOW_SENSOR);
    sensor_->setPosition(vent.position());
    sensor_->setRotation(vent.rotation());
    vent.addComponent(sensor_);

    // Worked out once, so every push from this vent starts at the same fixed point: the body's
    // local origin in world units, or the entity's position when it has no body.
    const auto& ventBody = vent.body();
    flowCenter_ = ventBody ? ventBody->toWorldPoint(Vector2(0, 0)) : vent.position()->toPoint();
}

void AirFlowActiveState::onBodyEnter(physics::PhysicsBody& body) {
    auto push = std::make_shared<physics::forces::RadialMassRelativeForce>(
        std::static_pointer_cast<physics::PhysicsBody>(body.shared_from_this()), flowCenter_);
    push->setPower(gameplayConfig().airFlowPower).setMaxDistance(MAX_DISTANCE).setLimits(MIN_FORCE, MAX_FORCE);
    // The name is the key onBodyExit searches by; without it the push would stay on the body after
    // it left.
    push->setName(name());
    body.addComponent(push);
}

void AirFlowActiveState::onBodyExit(physics::PhysicsBody& body) {
    if (body.isDisposed()) return;
    // Takes off one push per ended contact, which balances the one added per begun contact.
    if (auto push = body.getComponentByName(name())) body.removeComponent(*push);
}

}  // namespace boltreef::game::location::elements::airflow

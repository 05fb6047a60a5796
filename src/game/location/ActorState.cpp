/*
 * Gives an actor's state its way to the running level and to the actor that holds it. Both are
 * looked up on each call, so no pointer to them is kept here. Replacement bodies and animations
 * are built on these lookups.
 */
#include "game/location/ActorState.h"

#include "common/errors/ContractErrors.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "physics/TemplateBodyFactory.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location {

GameLocation& ActorState::loc() const { return GameLocation::current(); }
physics::PhysicsWorld& ActorState::world() const { return *GameLocation::current().world; }
const data::GameplayConfig& ActorState::gameplayConfig() const { return appData().gameplayConfig(); }

ActorEntity& ActorState::entity() const {
    auto* actor = dynamic_cast<ActorEntity*>(parent());
    if (actor == nullptr) throw common::errors::GameError(toString() + " is not held by an actor");
    return *actor;
}

std::shared_ptr<physics::PhysicsBody> ActorState::createBody(const std::string& graphic,
                                                             const physics::Material* material) {
    platform::display::DisplayContainer& picture = loc().bodyTemplate(graphic);
    // The template is shared by the whole level, so the scale is written both ways: a flipped
    // actor may have left it at -1.
    picture.setScaleX(entity().flipped() ? -1 : 1);
    return loc().bodyFactory->createBody(picture, material);
}

std::shared_ptr<engine::rendering::BitmapClipRenderer> ActorState::replacementAnimation(
    std::shared_ptr<engine::rendering::BitmapClipRenderer> prepared, const std::string& graphic) {
    if (!prepared) return loc().createAnimation(graphic);
    const auto& picture = entity().renderer();
    // A shown picture hands its layer over in setRenderer, so only an actor without one needs a
    // layer here.
    if (!picture || !picture->layer()) prepared->setLayer(loc().middleLayer);
    return prepared;
}

}  // namespace boltreef::game::location

/*
 * Builds a resting vent from a level item and routes physics contacts to whichever state the vent
 * is in. The handlers are static and keep no vent: they go from the contact's first body to its
 * parent entity and then to its state. A touch on the vent's own body matters to the idle state,
 * and the sensor's contacts matter to the active one.
 */
#include "game/location/elements/airflow/AirFlowProcessor.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelAnimations.h"
#include "game/location/Tag.h"
#include "game/location/elements/airflow/AirFlowActiveState.h"
#include "game/location/elements/airflow/AirFlowIdleState.h"
#include "physics/ContactListener.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::airflow {

namespace {

// Gives the vent's current state if it is of type State. The result is null for a missing body, a
// parent that is no actor, a disposed vent or a vent in another state, so callers need just one
// check.
template <class State>
State* stateOf(physics::PhysicsBody* body) {
    if (body == nullptr) return nullptr;
    auto* vent = dynamic_cast<ActorEntity*>(body->parent());
    if (vent == nullptr || vent->isDisposed()) return nullptr;
    return dynamic_cast<State*>(vent->state().get());
}

}  // namespace

void AirFlowProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(GRAPHIC, item);
    auto vent = createEntity(item);
    auto body = createBody(*graphic, &materials().player, item);
    body->setShapeTag(Tag::AIR_FLOW_BODY);
    vent->setBody(body);
    vent->setFlipped(isFlipped(item));
    auto picture = location().createAnimation(IDLE_ANIMATION);
    picture->gotoRandomFrame().play();
    vent->setRenderer(picture);
    // The state comes after the body and the picture, because it hooks the click of the renderer
    // it finds when it starts.
    vent->setState(std::make_shared<AirFlowIdleState>());
    // The outline of the sensor it makes when it starts blowing, and the frames it blows with.
    location().bodyTemplate(AirFlowActiveState::SENSOR_GRAPHIC);
    // Outline and frames are asked for while the level is built, so the first activation doesn't
    // have to prepare them during play.
    LevelAnimations::ensureRendered(AirFlowActiveState::ANIMATION);
}

void AirFlowProcessor::finalize() {
    using Handler = common::events::Callback<physics::ContactListener&>;
    // One registration per tag serves every vent, since the vent is looked up from the contact.
    world().getContactListener(Tag::AIR_FLOW_BODY)->onBeginContact(Handler(&onVentTouched));
    world().getContactListener(Tag::AIR_FLOW_SENSOR)->onBeginContact(Handler(&onZoneEntered)).onEndContact(Handler(&onZoneLeft));
}

// A vent that already blows keeps its body tag, but stateOf finds no idle state there and the
// touch does nothing.
void AirFlowProcessor::onVentTouched(physics::ContactListener& contact) {
    if (auto* idle = stateOf<AirFlowIdleState>(contact.bodyA())) idle->processContact();
}

void AirFlowProcessor::onZoneEntered(physics::ContactListener& contact) {
    auto* active = stateOf<AirFlowActiveState>(contact.bodyA());
    if (active != nullptr && contact.bodyB() != nullptr) active->onBodyEnter(*contact.bodyB());
}

void AirFlowProcessor::onZoneLeft(physics::ContactListener& contact) {
    auto* active = stateOf<AirFlowActiveState>(contact.bodyA());
    if (active != nullptr && contact.bodyB() != nullptr) active->onBodyExit(*contact.bodyB());
}

}  // namespace boltreef::game::location::elements::airflow

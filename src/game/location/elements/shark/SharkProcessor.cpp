/*
 * Builds sharks from level items and passes solid touches on to their states. process() assembles
 * the actor, and finalize() ties one static handler to the contact listener of the ROCKET tag. The
 * handler reaches a state only through ISharkState: an idle shark launches, a launched one is
 * stunned, and one flying out, whose state lacks that interface, ignores the touch.
 */
#include "game/location/elements/shark/SharkProcessor.h"

#include <box2d/b2_fixture.h>

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelAnimations.h"
#include "game/location/Tag.h"
#include "game/location/elements/shark/ISharkState.h"
#include "game/location/elements/shark/SharkFlyOutState.h"
#include "game/location/elements/shark/SharkIdleState.h"
#include "game/location/elements/shark/SharkLaunchedState.h"
#include "physics/ContactListener.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::shark {

namespace {

// Gives null for a body without an actor, a disposed actor, or an actor whose state takes no
// impacts. The handler can therefore pass in whatever body the shark has met.
ISharkState* sharkStateOf(physics::PhysicsBody* body) {
    if (body == nullptr) return nullptr;
    auto* actor = dynamic_cast<ActorEntity*>(body->parent());
    if (actor == nullptr || actor->isDisposed()) return nullptr;
    return dynamic_cast<ISharkState*>(actor->state().get());
}

}  // namespace

void SharkProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(GRAPHIC, item);
    auto shark = createEntity(item);
    auto body = createBody(*graphic, &materials().rocket, item);
    body->setShapeTag(Tag::ROCKET);
    shark->setBody(body);
    shark->setFlipped(isFlipped(item));
    auto picture = location().createAnimation(IDLE_ANIMATION);
    picture->gotoRandomFrame().play();
    shark->setRenderer(picture);
    // Set after the picture, because SharkIdleState hooks its tap to the renderer it finds when it
    // initializes.
    shark->setState(std::make_shared<SharkIdleState>());
    autoRemove(*shark);
    // The frames of its flight's end: the bang, the stunned shark, the stars over it.
    for (const char* kind : {SharkLaunchedState::BANG_ANIMATION, SharkLaunchedState::HIDING_ANIMATION, SharkFlyOutState::STARS_ANIMATION}) {
        LevelAnimations::ensureRendered(kind);
    }
}

void SharkProcessor::finalize() {
    world().getContactListener(Tag::ROCKET)->onBeginContact(common::events::Callback<physics::ContactListener&>(&onSharkTouched));
}

void SharkProcessor::onSharkTouched(physics::ContactListener& contact) {
    // Zones (tubes, air flows, collectibles) pass through a shark without waking it.
    if (contact.fixtureB() == nullptr || contact.fixtureB()->IsSensor()) return;
    // Read before either state reacts, so two sharks that meet are given the same point.
    const common::geometry::Vector2 point = contact.contactPoint();
    if (ISharkState* shark = sharkStateOf(contact.bodyA())) shark->processContact(point);
    // Two sharks meeting: one contact stuns both.
    if (ISharkState* other = sharkStateOf(contact.bodyB())) other->processContact(point);
}

}  // namespace boltreef::game::location::elements::shark

/*
 * Places cannons and turns the contacts of their sensor zones into state changes. The handlers are
 * static and hold no cannon: they find it from the contact's first body and act only while its
 * state is CannonIdleState. A contact in the near zone goes on to that state's counter, while one
 * in the loading zone replaces the state with CannonReadyState, which takes the shell.
 */
#include "game/location/elements/cannon/CannonProcessor.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelAnimations.h"
#include "game/location/Tag.h"
#include "game/location/elements/cannon/CannonData.h"
#include "game/location/elements/cannon/CannonFireState.h"
#include "game/location/elements/cannon/CannonIdleState.h"
#include "game/location/elements/cannon/CannonReadyState.h"
#include "physics/ContactListener.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"

namespace boltreef::game::location::elements::cannon {

namespace {

// Gives null for a missing body, for one whose parent is not an actor and for an actor already
// disposed, so callers need a single check.
ActorEntity* actorOf(physics::PhysicsBody* body) {
    if (body == nullptr) return nullptr;
    auto* actor = dynamic_cast<ActorEntity*>(body->parent());
    return actor != nullptr && !actor->isDisposed() ? actor : nullptr;
}

// A cannon that is loaded or firing has another state, so the cast gives null and its contacts are
// ignored.
CannonIdleState* idleCannon(physics::PhysicsBody* body) {
    ActorEntity* cannon = actorOf(body);
    return cannon != nullptr ? dynamic_cast<CannonIdleState*>(cannon->state().get()) : nullptr;
}

}  // namespace

void CannonProcessor::process(pugi::xml_node item) {
    auto cannon = createEntity(item);
    cannon->setFlipped(isFlipped(item));
    auto barrel = location().createAnimation(IDLE_ANIMATION);
    barrel->gotoRandomFrame().play();
    cannon->setRenderer(barrel);
    cannon->setState(std::make_shared<CannonIdleState>());
    // Placed once, over the barrel: it keeps its pose while the barrel turns.
    auto front = location().createAnimation(FRONT_ANIMATION);
    front->setSmoothing(true);
    front->setPosition(cannon->position());
    front->setRotation(cannon->rotation());
    cannon->addComponent(front);
    // The placed angle is stored now, before aiming turns the barrel, because the entity's
    // rotation will not keep it.
    cannon->addComponent(std::make_shared<CannonData>(cannon->rotation()->value));
    // The outlines of the bodies it changes between while it loads and fires.
    location().bodyTemplate(CannonIdleState::BODY);
    // Asking for the templates here means they are first needed while the level is built, not in
    // the middle of a shot.
    location().bodyTemplate(CannonReadyState::BODY);
    // And the frames of its moments: loading, aiming, the shot.
    for (const char* kind : {CannonIdleState::ACTIVE_ANIMATION, CannonReadyState::READY_ANIMATION, CannonFireState::FIRE_ANIMATION}) {
        LevelAnimations::ensureRendered(kind);
    }
}

void CannonProcessor::finalize() {
    using Handler = common::events::Callback<physics::ContactListener&>;
    physics::ContactListener& near = *world().getContactListener(Tag::CANNON1);
    near.onBeginContact(Handler(&onNearBegin)).onEndContact(Handler(&onNearEnd));
    // Only the start of a contact loads; leaving the loading zone has no handler.
    world().getContactListener(Tag::CANNON2)->onBeginContact(Handler(&onLoad));
}

void CannonProcessor::onNearBegin(physics::ContactListener& contact) {
    if (CannonIdleState* cannon = idleCannon(contact.bodyA())) cannon->processBeginContact();
}

void CannonProcessor::onNearEnd(physics::ContactListener& contact) {
    if (CannonIdleState* cannon = idleCannon(contact.bodyA())) cannon->processEndContact();
}

void CannonProcessor::onLoad(physics::ContactListener& contact) {
    // Once a shell is in, the state is no longer idle, so a second body entering the zone does not
    // replace it.
    if (idleCannon(contact.bodyA()) == nullptr) return;
    ActorEntity* shell = actorOf(contact.bodyB());
    if (shell == nullptr) return;
    // The ready state shares ownership of the shell, which keeps the object alive while it is
    // loaded; it can still be disposed, so that state checks for it.
    actorOf(contact.bodyA())->setState(
        std::make_shared<CannonReadyState>(std::static_pointer_cast<ActorEntity>(shell->shared_from_this())));
}

}  // namespace boltreef::game::location::elements::cannon

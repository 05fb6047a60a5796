/*
 * Gives bodies a flow force while they touch this tube and takes it off when the touch ends.
 * Contact events pass through otherBody, which drops contacts of other tubes and returns the body
 * to act on. The state's name ties the two ends together: onBodyEnter puts it on the force, and
 * onBodyExit finds the force by it.
 */
#include "game/location/elements/tube/TubeActiveState.h"

#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "game/location/Tag.h"
#include "game/location/elements/tube/TubeFlowForce.h"
#include "physics/ContactListener.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"

namespace boltreef::game::location::elements::tube {

void TubeActiveState::onInitialize() {
    ActorState::onInitialize();
    // One listener for every tube; each state picks the contacts of its own tube.
    auto listener = world().getContactListener(Tag::TUBE_SENSOR);
    events().registerEvent(listener->beginContactEvent(), bind(&TubeActiveState::onBeginContact));
    events().registerEvent(listener->endContactEvent(), bind(&TubeActiveState::onEndContact));
}

// The tube may be on either side of the contact, so both are tested, and a side without a body is
// skipped.
physics::PhysicsBody* TubeActiveState::otherBody(const physics::ContactListener& contact) const {
    const ActorEntity* tube = &entity();
    if (contact.bodyA() != nullptr && contact.bodyA()->parent() == tube) return contact.bodyB();
    if (contact.bodyB() != nullptr && contact.bodyB()->parent() == tube) return contact.bodyA();
    return nullptr;
}

void TubeActiveState::onBeginContact(physics::ContactListener& contact) {
    if (physics::PhysicsBody* body = otherBody(contact)) onBodyEnter(*body, contact.contactPoint());
}

void TubeActiveState::onEndContact(physics::ContactListener& contact) {
    if (physics::PhysicsBody* body = otherBody(contact)) onBodyExit(*body);
}

void TubeActiveState::onBodyEnter(physics::PhysicsBody& body, const Vector2& contactPoint) {
    // A tube without a rotation component counts as unturned, so its push points along positive x.
    const double rotation = entity().rotation() ? entity().rotation()->value : 0;
    auto force = std::make_shared<TubeFlowForce>(body, rotation, contactPoint, false);
    force->setName(name());
    // Must come before addComponent: the force turns its power into a fixed vector when it
    // initializes.
    force->setTubeFlowPower(gameplayConfig().tubeFlowPower);
    body.addComponent(force);
}

void TubeActiveState::onBodyExit(physics::PhysicsBody& body) {
    if (body.isDisposed()) return;
    // One force goes per ended contact: a body touching with two shapes has two forces of this
    // name and keeps one until the second touch ends.
    if (auto force = body.getComponentByName(name())) body.removeComponent(*force);
}

}  // namespace boltreef::game::location::elements::tube

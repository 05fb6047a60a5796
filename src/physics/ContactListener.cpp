/*
 * Holds the handlers for contacts between two shape tags and gives them access to the current
 * contact. CollisionManager checks accepts and then calls handle, which records the contact with
 * its fixtures and bodies in tag order and dispatches the begin or end event. Handlers can then
 * query getBody and contactPoint. detach drops the world and contact pointers when the manager is
 * disposed.
 */
#include "physics/ContactListener.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "physics/CollisionManager.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"

namespace boltreef::physics {

ContactListener::ContactListener(PhysicsWorld* world, ShapeTag tagA, ShapeTag tagB)
    : world_(world), tagA_(std::move(tagA)), tagB_(std::move(tagB)) {}

ContactListener& ContactListener::onBeginContact(const common::events::Callback<>& handler) {
    beginContactEvent_.addListener(handler);
    return *this;
}

ContactListener& ContactListener::onBeginContact(const common::events::Callback<ContactListener&>& handler) {
    beginContactEvent_.addListener(handler);
    return *this;
}

ContactListener& ContactListener::onEndContact(const common::events::Callback<>& handler) {
    endContactEvent_.addListener(handler);
    return *this;
}

ContactListener& ContactListener::onEndContact(const common::events::Callback<ContactListener&>& handler) {
    endContactEvent_.addListener(handler);
    return *this;
}

// Takes effect at the next handled contact, begin or end, where handle copies the flag into
// removed_.
ContactListener& ContactListener::removeAfterEvent() {
    autoRemove_ = true;
    return *this;
}

// With two tags both must match, in either order. When tagB_ is none, one fixture carrying tagA_
// is enough, whatever the other one carries.
bool ContactListener::accepts(const ShapeTag& first, const ShapeTag& second) const {
    if (!tagB_.isNone()) return (tagA_ == first && tagB_ == second) || (tagA_ == second && tagB_ == first);
    return tagA_ == first || tagA_ == second;
}

// Gives null before the first contact, after detach, or when neither fixture has the tag. If both
// have it, the body of the engine's first fixture is returned.
PhysicsBody* ContactListener::getBody(const ShapeTag& tag) const {
    if (contact_ == nullptr) return nullptr;
    b2Fixture* first = contact_->GetFixtureA();
    b2Fixture* second = contact_->GetFixtureB();
    if (CollisionManager::tagOf(first) == tag) return CollisionManager::bodyOf(first);
    if (CollisionManager::tagOf(second) == tag) return CollisionManager::bodyOf(second);
    return nullptr;
}

// Without a contact or a world the result is a default-constructed point.
common::geometry::Vector2 ContactListener::contactPoint() const {
    common::geometry::Vector2 point;
    if (contact_ == nullptr || world_ == nullptr) return point;
    const b2Manifold* manifold = contact_->GetManifold();
    if (manifold->pointCount > 0) {
        // The engine keeps the manifold's reference point in the frame of whichever shape defined it;
        // the first world point of touch is its faithful stand-in.
        b2WorldManifold worldManifold;
        contact_->GetWorldManifold(&worldManifold);
        return world_->fromBoxVector(worldManifold.points[0], point);
    }
    // Sensors carry no manifold: the second body's origin is the point the empty reference maps to.
    return world_->fromBoxVector(contact_->GetFixtureB()->GetBody()->GetWorldPoint(manifold->localPoint), point);
}

std::string ContactListener::toString() const {
    return "ContactListener(" + tagA_.toString() + ", " + tagB_.toString() + ")";
}

// Holders may keep the listener longer than the manager lives, so the pointers are cleared;
// getBody then gives null and contactPoint the default point.
void ContactListener::detach() {
    world_ = nullptr;
    contact_ = nullptr;
    bodyA_ = bodyB_ = nullptr;
    fixtureA_ = fixtureB_ = nullptr;
    removed_ = true;
}

void ContactListener::handle(b2Contact* contact, bool begin) {
    contact_ = contact;
    // Set before the handlers run, so a handler asking the manager for the same tags gets a fresh
    // listener instead of this spent one.
    removed_ = autoRemove_;
    b2Fixture* first = contact->GetFixtureA();
    b2Fixture* second = contact->GetFixtureB();
    // Puts the fixture tagged tagA_ first. For a listener on (hero, coin), a contact reported as
    // coin, hero is swapped so that bodyA_ is the hero's body.
    if (!(CollisionManager::tagOf(first) == tagA_)) std::swap(first, second);
    fixtureA_ = first;
    fixtureB_ = second;
    bodyA_ = CollisionManager::bodyOf(first);
    bodyB_ = CollisionManager::bodyOf(second);
    // Handlers run only when both fixtures belong to game bodies that are not disposed.
    if (bodyA_ == nullptr || bodyB_ == nullptr || bodyA_->isDisposed() || bodyB_->isDisposed()) return;
    (begin ? beginContactEvent_ : endContactEvent_).dispatch();
}

}  // namespace boltreef::physics

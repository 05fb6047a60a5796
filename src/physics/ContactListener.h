#pragma once

#include <string>

#include "common/events/Callback.h"
#include "common/events/EventSender.h"
#include "common/geometry/Vector2.h"
#include "physics/ShapeTag.h"

class b2Contact;
class b2Fixture;

namespace boltreef::physics {

class CollisionManager;
class PhysicsBody;
class PhysicsWorld;

// Begin- and end-contact events for one tag, or one ordered pair of tags. The per-dispatch fields
// (contact, bodies, fixtures) are valid inside a handler; bodyA is always the body whose fixture carries tagA.
class ContactListener {
public:
    using ContactEvent = common::events::EventSender<ContactListener>;

    ContactListener(PhysicsWorld* world, ShapeTag tagA, ShapeTag tagB);
    ContactListener(const ContactListener&) = delete;
    ContactListener& operator=(const ContactListener&) = delete;

    const ShapeTag& tagA() const { return tagA_; }
    const ShapeTag& tagB() const { return tagB_; }
    b2Contact* contact() const { return contact_; }
    PhysicsBody* bodyA() const { return bodyA_; }
    PhysicsBody* bodyB() const { return bodyB_; }
    b2Fixture* fixtureA() const { return fixtureA_; }
    b2Fixture* fixtureB() const { return fixtureB_; }
    bool removed() const { return removed_; }
    void setRemoved(bool removed) { removed_ = removed; }

    ContactEvent& beginContactEvent() { return beginContactEvent_; }
    ContactEvent& endContactEvent() { return endContactEvent_; }

    ContactListener& onBeginContact(const common::events::Callback<>& handler);
    ContactListener& onBeginContact(const common::events::Callback<ContactListener&>& handler);
    ContactListener& onEndContact(const common::events::Callback<>& handler);
    ContactListener& onEndContact(const common::events::Callback<ContactListener&>& handler);
    // Unlinks the listener after its next dispatch.
    ContactListener& removeAfterEvent();

    // Tags of a contact's first and second fixture (none for an untagged fixture).
    bool accepts(const ShapeTag& first, const ShapeTag& second) const;
    // The body of the contact's first fixture if it carries the tag, else of the second if it does, else none.
    PhysicsBody* getBody(const ShapeTag& tag) const;
    // A representative point of the touching area, in pixels.
    common::geometry::Vector2 contactPoint() const;

    std::string toString() const;

private:
    friend class CollisionManager;
    void handle(b2Contact* contact, bool begin);
    // The manager is gone: the listener hears nothing more and converts nothing.
    void detach();

    PhysicsWorld* world_;
    ShapeTag tagA_;
    ShapeTag tagB_;
    b2Contact* contact_ = nullptr;
    PhysicsBody* bodyA_ = nullptr;
    PhysicsBody* bodyB_ = nullptr;
    b2Fixture* fixtureA_ = nullptr;
    b2Fixture* fixtureB_ = nullptr;
    bool removed_ = false;
    bool autoRemove_ = false;
    ContactEvent beginContactEvent_{*this};
    ContactEvent endContactEvent_{*this};
};

}  // namespace boltreef::physics

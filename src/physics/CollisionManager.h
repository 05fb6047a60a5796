#pragma once

#include <list>
#include <memory>

#include "common/logging/Logger.h"
#include "physics/ShapeTag.h"

class b2Contact;
class b2Fixture;

namespace boltreef::physics {

class ContactListener;
class ContactListenerProxy;
class PhysicsBody;
class PhysicsWorld;

// Routes the engine's begin and end contacts to every ContactListener whose tags match the two fixtures.
// Listeners are kept in creation order; a removed one is unlinked during the next dispatch walk.
class CollisionManager {
public:
    explicit CollisionManager(PhysicsWorld& world);
    ~CollisionManager();
    CollisionManager(const CollisionManager&) = delete;
    CollisionManager& operator=(const CollisionManager&) = delete;

    std::shared_ptr<ContactListener> getListener(const ShapeTag& tagA, const ShapeTag& tagB);
    void removeListener(const ShapeTag& tagA, const ShapeTag& tagB);
    void dispose();

    std::size_t listenerCount() const { return listeners_.size(); }

    // The tag of a fixture (none when it has no record), and the game body of its engine body.
    static const ShapeTag& tagOf(b2Fixture* fixture);
    static PhysicsBody* bodyOf(b2Fixture* fixture);

private:
    void dispatch(b2Contact* contact, bool begin);
    // "+" or "-" and the listener's text form, at debug level.
    void logListener(char sign, const ContactListener& listener);
    std::shared_ptr<ContactListener> find(const ShapeTag& tagA, const ShapeTag& tagB) const;

    PhysicsWorld* world_;
    std::unique_ptr<ContactListenerProxy> proxy_;
    std::list<std::shared_ptr<ContactListener>> listeners_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::physics::CollisionManager")};
};

}  // namespace boltreef::physics

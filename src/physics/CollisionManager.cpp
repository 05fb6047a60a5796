/*
 * Connects a Box2D world's contact callbacks to listeners registered for pairs of shape tags. The
 * constructor installs a proxy whose begin and end callbacks both enter dispatch, which walks the
 * list, unlinks listeners marked removed and passes the contact to those that accept its tags.
 * dispose cuts this connection and detaches the listeners; from then on world_ is null, which the
 * other methods take as the sign that the level is over.
 */
#include "physics/CollisionManager.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "physics/ContactListener.h"
#include "physics/ContactListenerProxy.h"
#include "physics/FixtureData.h"
#include "physics/PhysicsWorld.h"

namespace boltreef::physics {

namespace {
// Gives tagOf something to return by reference when a fixture has no record.
const ShapeTag NO_TAG;
}

// The callbacks capture this, so dispose has to clear them before the manager goes away.
CollisionManager::CollisionManager(PhysicsWorld& world)
    : world_(&world), proxy_(std::make_unique<ContactListenerProxy>(world.boxWorld())) {
    proxy_->setBeginContact([this](b2Contact* contact) { dispatch(contact, true); });
    proxy_->setEndContact([this](b2Contact* contact) { dispatch(contact, false); });
    world.boxWorld().SetContactListener(proxy_.get());
}

CollisionManager::~CollisionManager() { dispose(); }

// The cast is unchecked: a fixture's user data must be either zero or a pointer to a FixtureData.
const ShapeTag& CollisionManager::tagOf(b2Fixture* fixture) {
    auto* data = reinterpret_cast<const FixtureData*>(fixture->GetUserData().pointer);
    return data != nullptr ? data->tag : NO_TAG;
}

PhysicsBody* CollisionManager::bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

// Tag order counts here: a listener made for (A, B) is not found as (B, A), although accepts
// matches its contacts either way round.
std::shared_ptr<ContactListener> CollisionManager::find(const ShapeTag& tagA, const ShapeTag& tagB) const {
    for (const auto& listener : listeners_) {
        if (!listener->removed() && listener->tagA() == tagA && listener->tagB() == tagB) return listener;
    }
    return nullptr;
}

std::shared_ptr<ContactListener> CollisionManager::getListener(const ShapeTag& tagA, const ShapeTag& tagB) {
    // A listener already marked removed gets no more events, so a new request gets a fresh one.
    if (auto existing = find(tagA, tagB)) return existing;
    auto listener = std::make_shared<ContactListener>(world_, tagA, tagB);
    if (world_ == nullptr) {  // the level is over: a listener that will never hear anything
        listener->detach();
        return listener;
    }
    listeners_.push_back(listener);
    logListener('+', *listener);
    return listener;
}

// Marks the listener rather than erasing it, because a handler may call this during a dispatch
// walk, whose saved next iterator could point at that entry.
void CollisionManager::removeListener(const ShapeTag& tagA, const ShapeTag& tagB) {
    if (auto existing = find(tagA, tagB)) existing->setRemoved(true);
}

void CollisionManager::dispatch(b2Contact* contact, bool begin) {
    const ShapeTag& first = tagOf(contact->GetFixtureA());
    const ShapeTag& second = tagOf(contact->GetFixtureB());
    // Contacts between two untagged fixtures skip the walk, so they do not unlink removed
    // listeners either.
    if (first.isNone() && second.isNone()) return;
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        // Taken before a possible erase, which invalidates it but no other iterator of a
        // std::list.
        auto next = std::next(it);
        std::shared_ptr<ContactListener> listener = *it;  // survives a handler dropping its own references
        if (listener->removed()) {
            logListener('-', *listener);
            listeners_.erase(it);  // kept alive by its holders; it gets no more events
        } else if (listener->accepts(first, second)) {
            // Catching inside the loop lets the remaining listeners still receive this contact.
            try {
                listener->handle(contact, begin);
            } catch (...) {
                // The engine cannot unwind; the world raises it again after the step.
                world_->captureCallbackError(std::current_exception());
            }
        }
        it = next;
    }
}

void CollisionManager::logListener(char sign, const ContactListener& listener) {
    if (!logger_.isEnabled(common::logging::LogLevel::DEBUG)) return;
    std::string line(1, sign);
    line.append(listener.toString());
    logger_.debug(line);
}

// A repeated call, such as the destructor's after an explicit dispose, returns at the null world_.
// The first call uses the world, so the world must still exist then.
void CollisionManager::dispose() {
    if (world_ == nullptr) return;
    world_->boxWorld().SetContactListener(nullptr);
    proxy_->setBeginContact(nullptr);
    proxy_->setEndContact(nullptr);
    world_ = nullptr;
    while (!listeners_.empty()) {
        logListener('-', *listeners_.front());
        listeners_.front()->detach();
        listeners_.pop_front();
    }
}

}  // namespace boltreef::physics

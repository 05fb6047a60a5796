#pragma once

#include <functional>

#include <box2d/b2_world_callbacks.h>

class b2World;

namespace boltreef::physics {

// The engine's contact listener, forwarding begin and end contact; pre- and post-solve keep the engine default.
class ContactListenerProxy : public b2ContactListener {
public:
    using ContactCallback = std::function<void(b2Contact*)>;

    explicit ContactListenerProxy(b2World& world) : world_(&world) {}

    void setBeginContact(ContactCallback callback) { beginContact_ = std::move(callback); }
    void setEndContact(ContactCallback callback) { endContact_ = std::move(callback); }
    b2World* world() const { return world_; }

    void BeginContact(b2Contact* contact) override {
        if (beginContact_) beginContact_(contact);
    }
    void EndContact(b2Contact* contact) override {
        if (endContact_) endContact_(contact);
    }

private:
    b2World* world_;
    ContactCallback beginContact_;
    ContactCallback endContact_;
};

}  // namespace boltreef::physics

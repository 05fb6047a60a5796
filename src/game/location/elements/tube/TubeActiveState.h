#pragma once
#include "common/geometry/Vector2.h"
#include "game/location/ActorState.h"
#include "game/location/walkthrough/ICanBeActivated.h"
#include "platform/display/Rectangle.h"

namespace boltreef::physics {
class ContactListener;
class PhysicsBody;
}  // namespace boltreef::physics

namespace boltreef::game::location::elements::tube {

// A tube's current, always on: each body that begins to touch the tube's zone gets a flow force
// named after this state, and loses it when the touch ends. One force per begun contact, so a body
// in two tubes, or in one tube with two shapes, carries two.
class TubeActiveState : public ActorState, public walkthrough::ICanBeActivated {
public:
    using Vector2 = common::geometry::Vector2;

    explicit TubeActiveState(const platform::display::Rectangle& rectangle) : rectangle_(rectangle) {}

    std::string_view className() const override { return "TubeActiveState"; }

    const platform::display::Rectangle& rectangle() const { return rectangle_; }

    void onBodyEnter(physics::PhysicsBody& body, const Vector2& contactPoint);
    void onBodyExit(physics::PhysicsBody& body);
    // The current needs no player: nothing to do.
    void activate() override {}

protected:
    void onInitialize() override;

private:
    void onBeginContact(physics::ContactListener& contact);
    void onEndContact(physics::ContactListener& contact);
    // The body of the contact that is not this tube's, or none when the tube is not in it.
    physics::PhysicsBody* otherBody(const physics::ContactListener& contact) const;

    platform::display::Rectangle rectangle_;
};

}  // namespace boltreef::game::location::elements::tube

#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/app/AppController.h"

namespace boltreef::physics {
class PhysicsBody;
class PhysicsWorld;
struct Material;
}  // namespace boltreef::physics
namespace boltreef::game::data {
struct GameplayConfig;
}
namespace boltreef::engine::rendering {
class BitmapClipRenderer;
}

namespace boltreef::game::location {

class ActorEntity;
class GameLocation;

// Base of an actor's states: the actor's current behaviour, with the level at hand.
class ActorState : public engine::core::Component, public app::AppController {
public:
    std::string_view className() const override { return "ActorState"; }

    // NotInitializedError when no level runs.
    GameLocation& loc() const;
    physics::PhysicsWorld& world() const;
    const data::GameplayConfig& gameplayConfig() const;
    // The actor holding this state; GameError when the parent is none or no actor.
    ActorEntity& entity() const;

protected:
    // A body outlined by the unscaled picture of `graphic` (mirrored when the actor is flipped), for
    // states that change an actor's shape; see GameLocation::bodyTemplate.
    std::shared_ptr<physics::PhysicsBody> createBody(const std::string& graphic, const physics::Material* material);
    // The animation that is to take the actor's picture's place (ActorEntity::setRenderer): the one
    // made ahead (GameLocation::prepareAnimation), on the middle layer when the actor shows no
    // picture it could replace, or, without one, a new animation of `graphic`.
    std::shared_ptr<engine::rendering::BitmapClipRenderer> replacementAnimation(
        std::shared_ptr<engine::rendering::BitmapClipRenderer> prepared, const std::string& graphic);
};

}  // namespace boltreef::game::location

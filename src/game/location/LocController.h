#pragma once
#include "engine/core/Component.h"
#include "game/app/AppController.h"

namespace boltreef::physics {
class PhysicsWorld;
}
namespace boltreef::game::data {
struct GameplayConfig;
}

namespace boltreef::game::location {

class GameLocation;

// Base of the level's controllers that are not an actor's state: the running level, its world
// and the gameplay values at hand.
class LocController : public engine::core::Component, public app::AppController {
public:
    std::string_view className() const override { return "LocController"; }

    // NotInitializedError when no level runs.
    GameLocation& loc() const;
    physics::PhysicsWorld& world() const;
    const data::GameplayConfig& gameplayConfig() const;
};

}  // namespace boltreef::game::location

/*
 * Looks up the current level on each call and keeps no reference, so a controller follows
 * whichever level runs at that moment.
 */
#include "game/location/LocController.h"

#include "game/location/GameLocation.h"

namespace boltreef::game::location {

GameLocation& LocController::loc() const { return GameLocation::current(); }
physics::PhysicsWorld& LocController::world() const { return *GameLocation::current().world; }
const data::GameplayConfig& LocController::gameplayConfig() const { return appData().gameplayConfig(); }

}  // namespace boltreef::game::location

#include "game/location/commands/LocationCommandBase.h"

#include "game/location/GameLocation.h"

namespace boltreef::game::location::commands {

GameLocation& LocationCommandBase::loc() const { return GameLocation::current(); }

}  // namespace boltreef::game::location::commands

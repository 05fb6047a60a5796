#pragma once
#include "game/app/AppCommand.h"

namespace boltreef::game::location {
class GameLocation;
}

namespace boltreef::game::location::commands {

// Base of the commands that act on the running level.
class LocationCommandBase : public app::AppCommand {
public:
    // The current location; NotInitializedError when no level runs.
    GameLocation& loc() const;
};

}  // namespace boltreef::game::location::commands

#pragma once
#include <memory>

#include "game/app/AppCommand.h"
#include "game/location/commands/IOutcomeDialogs.h"

namespace boltreef::game::location {
class GameLocation;
}

namespace boltreef::game::location::commands {

// Base of the commands that act on the running level.
class LocationCommandBase : public app::AppCommand {
public:
    // The current location; NotInitializedError when no level runs.
    GameLocation& loc() const;

    // The dialogs the outcome commands open; nullptr takes them away (the shell's end).
    static void installOutcomeDialogs(std::shared_ptr<IOutcomeDialogs> dialogs);
    // The installed dialogs, or nullptr.
    static IOutcomeDialogs* outcomeDialogs();
};

}  // namespace boltreef::game::location::commands

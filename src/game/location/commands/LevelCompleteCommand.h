#pragma once
#include "common/logging/Logger.h"
#include "game/location/commands/LocationCommandBase.h"

namespace boltreef::game::location::commands {

// The nut is on the bolt: marks the level completed and, for a level of the game's sequence,
// opens the next level, keeps the best score and the best way-point count (each on its own),
// shows the result (the game-complete dialog after the last level) and asks for a full-screen
// advertisement. The level goes on running behind the result.
class LevelCompleteCommand : public LocationCommandBase {
public:
    void execute() override;

private:
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::location::commands::LevelCompleteCommand")};
};

}  // namespace boltreef::game::location::commands

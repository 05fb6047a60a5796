#include "game/location/commands/LevelFailCommand.h"

#include "common/utils/Random.h"
#include "game/data/GameMode.h"
#include "game/data/LevelModel.h"
#include "game/location/GameLocation.h"
#include "media/Sounds.h"

namespace boltreef::game::location::commands {

void LevelFailCommand::execute() {
    GameLocation& level = loc();
    level.pause();
    level.failed = true;
    app().sound().play(media::Sounds::game_over);
    if (appData().gameMode == &data::GameMode::OUR_LEVEL) {
        logger_.info("Level failed - level", level.levelModel->num);
        const double draw = random_ ? random_() : common::utils::Random::shared().next();
        if (draw >= ADVERTISEMENT_CHANCE_FROM) logger_.info("Full-screen advertisement requested");
    }
    level.failEvent().dispatch();
}

}  // namespace boltreef::game::location::commands

/*
 * Stops the running level and marks it failed in every game mode; the log line, the dialog and the
 * chance of an advertisement follow only in OUR_LEVEL mode.
 */
#include "game/location/commands/LevelFailCommand.h"

#include "common/utils/Random.h"
#include "game/data/GameMode.h"
#include "game/data/LevelModel.h"
#include "game/location/GameLocation.h"
#include "game/services/ChartboostUtil.h"
#include "media/Sounds.h"

namespace boltreef::game::location::commands {

void LevelFailCommand::execute() {
    GameLocation& level = loc();
    level.pause();
    level.failed = true;
    app().sound().play(media::Sounds::game_over);
    if (appData().gameMode != &data::GameMode::OUR_LEVEL) return;
    logger_.info("Level failed - level", level.levelModel->num);
    if (IOutcomeDialogs* dialogs = outcomeDialogs()) dialogs->showLevelFail();
    // An empty random_ falls back to the shared generator; a draw of 0.8 asks for the
    // advertisement, 0.79 does not.
    const double draw = random_ ? random_() : common::utils::Random::shared().next();
    if (draw >= ADVERTISEMENT_CHANCE_FROM) services::ChartboostUtil::showFullscreenAd();
}

}  // namespace boltreef::game::location::commands

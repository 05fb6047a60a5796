/*
 * Records a win on the running level and in the stored progress, then opens the result over it.
 * The sound and the completed flag apply in every game mode; progress, dialog and advertisement
 * follow only in OUR_LEVEL mode.
 */
#include "game/location/commands/LevelCompleteCommand.h"

#include "game/data/GameMode.h"
#include "game/data/LevelModel.h"
#include "game/location/GameLocation.h"
#include "game/services/ChartboostUtil.h"
#include "media/Sounds.h"

namespace boltreef::game::location::commands {

void LevelCompleteCommand::execute() {
    GameLocation& level = loc();
    app().sound().play(media::Sounds::nut_completed);
    level.completed = true;
    data::AppData& data = appData();
    if (data.gameMode != &data::GameMode::OUR_LEVEL) return;
    const int number = level.levelModel->num;
    // Replaying an earlier level must not take back later ones: with level 7 active, completing 3
    // leaves 7 and completing 7 moves it to 8.
    if (number >= data.activeLevelNum()) data.setActiveLevelNum(number + 1);
    data::LevelInfo info = data.getLevelInfo(number);
    if (info.score < level.scorePoints) info.score = level.scorePoints;
    if (info.wayPointCount < level.wayPointsCount) info.wayPointCount = level.wayPointsCount;
    data.saveLevelInfo(info);
    const bool lastLevel = number >= data.levelRepo().levelsCount();
    logger_.info(lastLevel ? "Game completed" : "Level completed", "- level", number, "score", level.scorePoints, "way points",
                 level.wayPointsCount);
    if (IOutcomeDialogs* dialogs = outcomeDialogs()) {
        if (lastLevel) {
            dialogs->showGameComplete();
        } else {
            dialogs->showLevelComplete();
        }
    }
    services::ChartboostUtil::showFullscreenAd();
}

}  // namespace boltreef::game::location::commands

#include "game/dialogs/ResultDialog.h"

#include "game/location/GameLocation.h"

namespace boltreef::game::dialogs {

void ResultDialog::showResults() {
    const location::GameLocation& level = loc();
    setText("txtLevelScore", std::to_string(level.scorePoints));
    setText("txtTotalScore", std::to_string(appData().getTotalScore()));
    medalView_ = std::make_unique<AchievedMedalView>(partAs<platform::display::AnimatedClip>("mcMedal"));
    partAs<platform::display::AnimatedClip>("mcWaypoints")->gotoAndStop(level.wayPointsCount + 1);
}

}  // namespace boltreef::game::dialogs

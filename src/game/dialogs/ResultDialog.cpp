/*
 * Fills the parts common to the completion dialogs and starts their opening effect. showResults
 * must run before medalView() is used, since it creates the view.
 */
#include "game/dialogs/ResultDialog.h"

#include "game/effects/CircleMaskInEffect.h"
#include "game/location/GameLocation.h"
#include "gui/DefaultStyle.h"

namespace boltreef::game::dialogs {

void ResultDialog::showResults() {
    const location::GameLocation& level = loc();
    setText("txtLevelScore", std::to_string(level.scorePoints));
    setText("txtTotalScore", std::to_string(appData().getTotalScore()));
    medalView_ = std::make_unique<AchievedMedalView>(partAs<platform::display::AnimatedClip>("mcMedal"));
    // Frames count from 1: no gems shows frame 1, two gems show frame 3.
    partAs<platform::display::AnimatedClip>("mcWaypoints")->gotoAndStop(level.wayPointsCount + 1);
}

void ResultDialog::growIn() {
    effects::CircleMaskInEffect::create(content())->shadePicture(gui::DefaultStyle::modalColor, gui::DefaultStyle::modalAlpha).execute();
}

}  // namespace boltreef::game::dialogs

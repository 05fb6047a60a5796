/*
 * Fills the level-won dialog and links its buttons to navigation, using a level number copied at
 * construction.
 */
#include "game/dialogs/OurLevelCompleteDialog.h"

#include "game/data/LevelModel.h"
#include "game/location/GameLocation.h"
#include "game/shell/Navigation.h"

namespace boltreef::game::dialogs {

OurLevelCompleteDialog::OurLevelCompleteDialog() : ResultDialog(TEMPLATE), levelNum_(loc().levelModel->num) {
    prepareBackground("mcBack");
    prepareButton("btnLevels", [] { shell::Navigation::gotoOurLevels(); });
    prepareButton("btnNext", [this] { doDefaultAction(); });
    // Takes the number by value, so this handler does not need the dialog.
    prepareButton("btnReplay", [number = levelNum_] { shell::Navigation::playOurLevel(number); });
    showResults();
    setText("txtLevelNum", std::to_string(levelNum_));
    growIn();
}

// After level 4 this starts level 5.
void OurLevelCompleteDialog::doDefaultAction() { shell::Navigation::playOurLevel(levelNum_ + 1); }

}  // namespace boltreef::game::dialogs

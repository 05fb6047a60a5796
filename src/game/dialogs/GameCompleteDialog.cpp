#include "game/dialogs/GameCompleteDialog.h"

#include "game/shell/Navigation.h"

namespace boltreef::game::dialogs {

GameCompleteDialog::GameCompleteDialog() : ResultDialog(TEMPLATE) {
    prepareBackground("mcBack");
    prepareButton("btnOurLevels", [] { shell::Navigation::gotoOurLevels(); });
    prepareButton("btnMainMenu", [] { shell::Navigation::gotoMainMenu(); });
    showResults();
    auto held = partAs<platform::display::AnimatedClip>("mcCurrentMedal");
    const int medal = appData().getMedalNum();
    if (medal > 0) {
        held->gotoAndStop(medal);
    } else {
        held->setVisible(false);
    }
    // With no medal, a hint on what the first one takes fills its place.
    part("mcNoMedal")->setVisible(medal == 0);
    growIn();
}

void GameCompleteDialog::doDefaultAction() { shell::Navigation::gotoOurLevels(); }

}  // namespace boltreef::game::dialogs

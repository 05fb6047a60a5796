/*
 * Prepares the title screen's background and makes its Play button open the level selection.
 */
#include "game/screens/StartScreen.h"

#include "game/shell/Navigation.h"

namespace boltreef::game::screens {

void StartScreen::prepare() {
    prepareBackground("mcBack");
    prepareButton("btnPlay", [] { shell::Navigation::gotoOurLevels(); });
}

}  // namespace boltreef::game::screens

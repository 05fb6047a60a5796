/*
 * Builds the level-lost dialog, with Space and the replay button both restarting the level. The
 * circle effect is started last, when the content already shows its level number.
 */
#include "game/dialogs/OurLevelFailDialog.h"

#include "game/data/LevelModel.h"
#include "game/effects/CircleMaskOutEffect.h"
#include "game/location/GameLocation.h"
#include "game/shell/Navigation.h"

namespace boltreef::game::dialogs {

OurLevelFailDialog::OurLevelFailDialog() : AppDialog(TEMPLATE) {
    prepareBackground("mcBack");
    prepareButton("btnReplay", [] { shell::Navigation::restartLevel(); });
    prepareButton("btnLevels", [] { shell::Navigation::gotoOurLevels(); });
    setText("txtLevelNum", std::to_string(loc().levelModel->num));
    effects::CircleMaskOutEffect::create(content())->execute();
}

void OurLevelFailDialog::doDefaultAction() { shell::Navigation::restartLevel(); }

}  // namespace boltreef::game::dialogs

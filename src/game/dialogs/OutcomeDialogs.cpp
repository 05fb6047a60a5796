/*
 * Each call makes a fresh dialog and shows it; the dialogs read the current level while being
 * built, so one must be running.
 */
#include "game/dialogs/OutcomeDialogs.h"

#include <memory>

#include "game/dialogs/GameCompleteDialog.h"
#include "game/dialogs/OurLevelCompleteDialog.h"
#include "game/dialogs/OurLevelFailDialog.h"

namespace boltreef::game::dialogs {

void OutcomeDialogs::showLevelComplete() { std::make_shared<OurLevelCompleteDialog>()->show(); }

void OutcomeDialogs::showGameComplete() { std::make_shared<GameCompleteDialog>()->show(); }

void OutcomeDialogs::showLevelFail() { std::make_shared<OurLevelFailDialog>()->show(); }

}  // namespace boltreef::game::dialogs

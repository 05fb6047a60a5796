#pragma once
#include "game/location/commands/IOutcomeDialogs.h"

namespace boltreef::game::dialogs {

// The result dialogs of the game, shown through the window system over the running level;
// installed for the outcome commands at start-up.
class OutcomeDialogs : public location::commands::IOutcomeDialogs {
public:
    void showLevelComplete() override;
    void showGameComplete() override;
    void showLevelFail() override;
};

}  // namespace boltreef::game::dialogs

#pragma once
#include "game/dialogs/ResultDialog.h"

namespace boltreef::game::dialogs {

// After the last level: the scores, the gems of the last run and the medal held; back to the
// levels (the default) or to the start screen.
class GameCompleteDialog : public ResultDialog {
public:
    static constexpr const char* TEMPLATE = "McFinishScreen";
    GameCompleteDialog();
    void doDefaultAction() override;
};

}  // namespace boltreef::game::dialogs

#pragma once
#include "game/dialogs/ResultDialog.h"

namespace boltreef::game::dialogs {

// The level is won: the gems taken, this run's score and the total, a new medal if one came;
// next level (the default), replay or back to the levels. It grows out of the middle of the
// screen while the level plays on behind it.
class OurLevelCompleteDialog : public ResultDialog {
public:
    static constexpr const char* TEMPLATE = "McOurLevelComplete";
    OurLevelCompleteDialog();
    void doDefaultAction() override;

private:
    int levelNum_ = 0;
};

}  // namespace boltreef::game::dialogs

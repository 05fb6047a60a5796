#pragma once
#include "game/dialogs/AppDialog.h"

namespace boltreef::game::dialogs {

// The nut got away: replay (the default) or back to the levels. Made after the level has paused;
// the old picture shrinks away into the middle to show it.
class OurLevelFailDialog : public AppDialog {
public:
    static constexpr const char* TEMPLATE = "McOurLevelFail";
    OurLevelFailDialog();
    void doDefaultAction() override;
};

}  // namespace boltreef::game::dialogs

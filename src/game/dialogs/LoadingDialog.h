#pragma once
#include "game/dialogs/AppDialog.h"

namespace boltreef::game::dialogs {

// Shown while the level animations are still being drawn into the bitmap cache.
class LoadingDialog : public AppDialog {
public:
    static constexpr const char* TEMPLATE = "McLoadingDialog";
    LoadingDialog() : AppDialog(TEMPLATE) {}
};

}  // namespace boltreef::game::dialogs

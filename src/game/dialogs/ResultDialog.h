#pragma once
#include <memory>

#include "game/dialogs/AchievedMedalView.h"
#include "game/dialogs/AppDialog.h"

namespace boltreef::game::dialogs {

// What the two completion dialogs show alike: this run's score ("txtLevelScore"), the total of
// the best scores ("txtTotalScore", this run included), the gems taken ("mcWaypoints" on frame
// count + 1) and the medal view ("mcMedal").
class ResultDialog : public AppDialog {
public:
    const AchievedMedalView& medalView() const { return *medalView_; }

protected:
    using AppDialog::AppDialog;
    void showResults();
    // The circle-in effect over the content; the screen around it is dimmed from the start, as it
    // is under the dialog once the effect ends.
    void growIn();

private:
    std::unique_ptr<AchievedMedalView> medalView_;
};

}  // namespace boltreef::game::dialogs

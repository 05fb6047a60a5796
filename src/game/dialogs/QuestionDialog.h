#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/dialogs/AppDialog.h"

namespace boltreef::game::dialogs {

// A yes/no question in the game's own look (McQuitDialog), where a phone would show its native
// alert: a title, a message and the buttons "btnNo" and "btnYes", whose labels are drawn. A
// click closes the dialog and then calls that answer's handler; Space, like the back key,
// answers "no". A level running behind waits while the question is open, so that it cannot end
// (and bury the question under its result) before the player answers.
class QuestionDialog : public AppDialog {
public:
    using Handler = std::function<void()>;
    static constexpr const char* TEMPLATE = "McQuitDialog";
    // The answers by index, in their order on screen.
    static constexpr std::size_t NO = 0;
    static constexpr std::size_t YES = 1;

    QuestionDialog(const std::string& title, const std::string& message, Handler onYes, Handler onNo);

    // Closes the dialog, then runs the answer's handler.
    void answer(std::size_t index);
    void doDefaultAction() override { answer(NO); }

protected:
    void onAdd() override;
    void onRemove() override;

private:
    std::vector<Handler> handlers_;
    // The level this question paused, and whether its pictures took taps before.
    location::GameLocation* pausedLevel_ = nullptr;
    bool levelTookTaps_ = true;
};

}  // namespace boltreef::game::dialogs

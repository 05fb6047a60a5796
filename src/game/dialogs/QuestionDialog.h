#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/controls/DialogBase.h"
#include "platform/display/Button.h"

namespace boltreef::game::dialogs {

// A yes/no question drawn by the game itself (the phone's own alert where there is none): a
// title, a message and two buttons, the "no" answer on the left. A click on a button closes the
// dialog and then calls that answer's handler. Space, like the back key, answers "no".
class QuestionDialog : public gui::controls::DialogBase {
public:
    using Handler = std::function<void()>;

    static constexpr double WIDTH = 400;
    static constexpr double HEIGHT = 210;

    QuestionDialog(const std::string& title, const std::string& message, const std::string& yesText,
                   const std::string& noText, Handler onYes, Handler onNo);

    // The buttons in their order on screen: no, then yes.
    const std::vector<std::shared_ptr<platform::display::Button>>& buttons() const { return buttons_; }
    // Closes the dialog, then runs the answer's handler (0: no, 1: yes).
    void answer(std::size_t index);
    void doDefaultAction() override { answer(0); }

protected:
    void onKeyPress(const platform::display::KeyEvent& event) override;

private:
    std::vector<std::shared_ptr<platform::display::Button>> buttons_;
    std::vector<Handler> handlers_;
};

}  // namespace boltreef::game::dialogs

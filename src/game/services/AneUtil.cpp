/*
 * Shows yes/no questions through the game's window system and runs the quit question on top of it.
 * The exit handler and the question currently open live in one shared state, which lets a repeated
 * quit request find the earlier dialog and answer it instead of opening another.
 */
#include "game/services/AneUtil.h"

#include "common/logging/Logger.h"
#include "game/dialogs/QuestionDialog.h"
#include "gui/UI.h"

namespace boltreef::game::services {

namespace {

struct State {
    AneUtil::Handler exit;
    // Weak, so that remembering the question does not keep a closed dialog alive.
    std::weak_ptr<dialogs::QuestionDialog> exitQuestion;
};

State& state() {
    static State current;
    return current;
}

common::logging::Logger& logger() {
    static common::logging::Logger log(common::logging::LogSender::ofClass("boltreef::game::services::AneUtil"));
    return log;
}

}  // namespace

bool AneUtil::showDialog(const std::string& title, const std::string& message, const std::string& yesText,
                         const std::string& noText, Handler onYes, Handler onNo) {
    if (!gui::UI::initialized()) return false;
    // The answers' labels are drawn on the buttons of the game's question.
    (void)yesText;
    (void)noText;
    auto dialog = std::make_shared<dialogs::QuestionDialog>(title, message, std::move(onYes), std::move(onNo));
    dialog->show();
    return true;
}

void AneUtil::exitGame() {
    if (auto open = state().exitQuestion.lock()) {
        // A closed dialog can still be alive if something else holds it, so having a parent is
        // what counts as open; without one a new question is made.
        if (open->parent() != nullptr) {
            open->answer(dialogs::QuestionDialog::NO);
            return;
        }
    }
    if (!gui::UI::initialized()) return;
    auto dialog = std::make_shared<dialogs::QuestionDialog>(EXIT_TITLE, EXIT_MESSAGE, &AneUtil::exitApplication, nullptr);
    state().exitQuestion = dialog;
    dialog->show();
}

bool AneUtil::isAskingToExit() {
    auto open = state().exitQuestion.lock();
    return open && open->parent() != nullptr;
}

void AneUtil::setExitHandler(Handler handler) { state().exit = std::move(handler); }

void AneUtil::exitApplication() {
    logger().info("Quitting at the player's request");
    // Calling an empty std::function throws, hence the test.
    if (state().exit) state().exit();
}

}  // namespace boltreef::game::services

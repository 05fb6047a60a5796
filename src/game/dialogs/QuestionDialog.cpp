#include "game/dialogs/QuestionDialog.h"

namespace boltreef::game::dialogs {

QuestionDialog::QuestionDialog(const std::string& title, const std::string& message, Handler onYes, Handler onNo)
    : AppDialog(TEMPLATE), handlers_{std::move(onNo), std::move(onYes)} {
    prepareBackground("mcBack");
    setText("txtTitle", title);
    setText("txtMessage", message);
    prepareButton("btnNo", [this] { answer(NO); });
    prepareButton("btnYes", [this] { answer(YES); });
}

void QuestionDialog::answer(std::size_t index) {
    const auto keepAlive = shared_from_this();
    if (parent() != nullptr) closeWindow();
    if (index < handlers_.size() && handlers_[index]) handlers_[index]();
}

}  // namespace boltreef::game::dialogs

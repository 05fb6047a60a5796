/*
 * Asks a yes/no question and holds the running level still meanwhile. onAdd pauses the level and
 * notes it, and onRemove resumes it, so closing the window in answer() comes before the handler
 * runs.
 */
#include "game/dialogs/QuestionDialog.h"

#include <utility>

#include "game/location/GameLocation.h"

namespace boltreef::game::dialogs {

// The handlers are stored in the order of NO and YES, as answer() uses those as indexes.
QuestionDialog::QuestionDialog(const std::string& title, const std::string& message, Handler onYes, Handler onNo)
    : AppDialog(TEMPLATE), handlers_{std::move(onNo), std::move(onYes)} {
    prepareBackground("mcBack");
    setText("txtTitle", title);
    setText("txtMessage", message);
    prepareButton("btnNo", [this] { answer(NO); });
    prepareButton("btnYes", [this] { answer(YES); });
}

void QuestionDialog::answer(std::size_t index) {
    // Closing may drop the last other owner, yet handlers_ is still needed afterwards.
    const auto keepAlive = shared_from_this();
    if (parent() != nullptr) closeWindow();
    if (index < handlers_.size() && handlers_[index]) handlers_[index]();
}

void QuestionDialog::onAdd() {
    location::GameLocation* level = location::GameLocation::instance();
    // A level already paused is not noted, so onRemove leaves it paused.
    if (level == nullptr || level->paused()) return;
    pausedLevel_ = level;
    levelTookTaps_ = level->content->mouseChildren();
    level->pause();
}

void QuestionDialog::onRemove() {
    location::GameLocation* level = std::exchange(pausedLevel_, nullptr);
    // Only the same level, still waiting: a level left meanwhile is gone or another one.
    if (level == nullptr || level != location::GameLocation::instance() || !level->paused()) return;
    level->resume();
    level->content->setMouseChildren(levelTookTaps_);
}

}  // namespace boltreef::game::dialogs

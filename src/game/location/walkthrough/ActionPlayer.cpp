/*
 * Loads walkthrough records and runs them against the engine's tick. play fills the list and
 * rewinds next_; the frame listener compares the record at next_ with the current tick and
 * executes it when due. Both stages catch GameError, count it in failed_ and go on.
 */
#include "game/location/walkthrough/ActionPlayer.h"

#include <string>

#include "common/errors/ContractErrors.h"
#include "engine/core/Engine.h"

namespace boltreef::game::location::walkthrough {

void ActionPlayer::onInitialize() {
    Component::onInitialize();
    // Listening from the start keeps the player second in every tick, right after the recorder,
    // whenever the walkthrough is given.
    addFrameListener(bind(&ActionPlayer::playNext));
}

void ActionPlayer::play(pugi::xml_node element) {
    assertNotDisposed();
    records_.clear();
    next_ = 0;
    for (pugi::xml_node action : element.children("action")) {
        try {
            records_.push_back(ActionRecord::fromXML(action));
        } catch (const common::errors::GameError& error) {
            ++failed_;
            logger_.error("Walkthrough record of tick", std::string(action.attribute("tick").value()), "skipped:",
                          error.what());
        }
    }
}

void ActionPlayer::playNext() {
    // With an empty list, as before play is called, the player just idles and stays attached.
    if (next_ >= records_.size()) return;
    const ActionRecord& record = records_[next_];
    // A record that is overdue still runs: of two stamped 5, the second waits for the listener's
    // next call.
    if (engine()->currentTick() < record.tick) return;
    // Moved on before executing, so a record that throws is not tried again.
    ++next_;
    try {
        record.action->execute();
    } catch (const common::errors::GameError& error) {
        ++failed_;
        logger_.error("Walkthrough record of tick", record.tick, "skipped:", error.what());
    }
    // The last action may itself have disposed or detached the player, so it removes itself only
    // while still attached.
    if (next_ >= records_.size() && !isDisposed() && parent() != nullptr) removeSelf();
}

}  // namespace boltreef::game::location::walkthrough

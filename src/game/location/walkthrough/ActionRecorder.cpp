/*
 * Queues player actions and runs them from a frame listener. addAction puts a record in both the
 * lasting list and the pending queue; runPending swaps that queue out and passes each record
 * through XML before executing it.
 */
#include "game/location/walkthrough/ActionRecorder.h"

#include "common/errors/ContractErrors.h"
#include "engine/core/Engine.h"

namespace boltreef::game::location::walkthrough {

void ActionRecorder::onInitialize() {
    Component::onInitialize();
    // runPending swaps these two buffers, so both need the room to take eight actions without
    // allocating.
    pending_.reserve(8);
    running_.reserve(8);
    addFrameListener(bind(&ActionRecorder::runPending));
}

void ActionRecorder::addAction(std::shared_ptr<RecordableAction> action) {
    if (!action) throw common::errors::NullPointerError();
    assertIsReady();
    // An action added during tick 97 is stamped 98.
    ActionRecord record = ActionRecord::create(std::move(action), engine()->currentTick() + 1);
    // Both lists share one action object; changing it after this call would change the recorded
    // data too.
    records_.push_back(record);
    pending_.push_back(std::move(record));
}

void ActionRecorder::runPending() {
    if (pending_.empty()) return;
    // An action may record another (or end the level): work on a list of our own.
    running_.swap(pending_);
    pugi::xml_document scratch;
    for (const ActionRecord& record : running_) {
        try {
            ActionRecord copy = ActionRecord::fromXML(record.toXML(scratch));
            copy.action->execute();
        } catch (const common::errors::GameError& error) {
            logger_.error("Action of tick", record.tick, "not carried out:", error.what());
        }
        // Empties the scratch document so that elements do not pile up over the loop.
        scratch.reset();
        // The action may have disposed the recorder, in which case the remaining records are not
        // run.
        if (isDisposed()) break;
    }
    running_.clear();
}

std::shared_ptr<data::XmlDocument> ActionRecorder::getRecordedData() const {
    auto document = data::XmlDocument::empty("recorded actions");
    pugi::xml_node actions = document->document().append_child("actions");
    for (const ActionRecord& record : records_) record.toXML(actions);
    return document;
}

}  // namespace boltreef::game::location::walkthrough

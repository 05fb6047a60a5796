#pragma once
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "common/logging/Logger.h"
#include "engine/core/Component.h"
#include "game/data/XmlDocument.h"
#include "game/location/walkthrough/ActionRecord.h"

namespace boltreef::game::location::walkthrough {

// Stamps each player action with the next tick and carries it out at the very start of that
// tick, the way a replay would: written out as a record, read back into a fresh action, and the
// fresh one executed. Keeps every record of the level's life for getRecordedData.
class ActionRecorder : public engine::core::Component {
public:
    std::string_view className() const override { return "ActionRecorder"; }

    // Reached through GameLocation::recordAction. NotInitializedError before the level starts.
    void addAction(std::shared_ptr<RecordableAction> action);

    // A new document whose root <actions> holds every record made so far, in order.
    std::shared_ptr<data::XmlDocument> getRecordedData() const;

    const std::vector<ActionRecord>& records() const { return records_; }
    std::size_t pendingCount() const { return pending_.size(); }

protected:
    void onInitialize() override;

private:
    void runPending();

    std::vector<ActionRecord> records_;
    std::vector<ActionRecord> pending_;
    std::vector<ActionRecord> running_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::location::walkthrough::ActionRecorder")};
};

}  // namespace boltreef::game::location::walkthrough

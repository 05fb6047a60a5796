#pragma once
#include <cstddef>
#include <vector>

#include <pugixml.hpp>

#include "common/logging/Logger.h"
#include "engine/core/Component.h"
#include "game/location/walkthrough/ActionRecord.h"

namespace boltreef::game::location::walkthrough {

// Replays a walkthrough: at most one record per tick, the next one as soon as the level's tick
// has reached its stamp, in document order. After the last record it leaves the engine.
class ActionPlayer : public engine::core::Component {
public:
    std::string_view className() const override { return "ActionPlayer"; }

    // Reads every <action> child of `element` (a level's <walkthrough>, or <actions> as the
    // recorder writes them) before anything runs. A record that cannot be read is logged with
    // its tick and left out; the others play.
    void play(pugi::xml_node element);

    const std::vector<ActionRecord>& records() const { return records_; }
    std::size_t nextIndex() const { return next_; }
    // Records left out by `play` and records whose action failed to run.
    int failedCount() const { return failed_; }

protected:
    void onInitialize() override;

private:
    void playNext();

    std::vector<ActionRecord> records_;
    std::size_t next_ = 0;
    int failed_ = 0;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::location::walkthrough::ActionPlayer")};
};

}  // namespace boltreef::game::location::walkthrough

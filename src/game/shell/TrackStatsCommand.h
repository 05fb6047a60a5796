#pragma once
#include <memory>

#include "common/commands/ICommand.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::shell {

// Where a build would report how the game was loaded; this one reports nothing.
class TrackStatsCommand : public virtual common::commands::ICommand {
public:
    explicit TrackStatsCommand(std::shared_ptr<platform::display::DisplayContainer> loadInfo) : loadInfo_(std::move(loadInfo)) {}
    void execute() override {}

private:
    std::shared_ptr<platform::display::DisplayContainer> loadInfo_;
};

}  // namespace boltreef::game::shell

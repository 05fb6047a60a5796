#pragma once
#include <functional>

#include "common/logging/Logger.h"
#include "game/location/commands/LocationCommandBase.h"

namespace boltreef::game::location::commands {

// The nut has left the play area: the level stops (ticks and taps) and is marked failed.
class LevelFailCommand : public LocationCommandBase {
public:
    // Uniform in [0, 1); one fail in five asks for an advertisement.
    using RandomSource = std::function<double()>;
    static constexpr double ADVERTISEMENT_CHANCE_FROM = 0.8;

    explicit LevelFailCommand(RandomSource random = {}) : random_(std::move(random)) {}

    void execute() override;

private:
    RandomSource random_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::location::commands::LevelFailCommand")};
};

}  // namespace boltreef::game::location::commands

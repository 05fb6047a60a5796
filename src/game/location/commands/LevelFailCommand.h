#pragma once
#include <functional>

#include "common/logging/Logger.h"
#include "game/location/commands/LocationCommandBase.h"

namespace boltreef::game::location::commands {

// The nut has left the play area: the level stops (ticks and taps) and is marked failed; for a
// level of the game's sequence the fail dialog opens, and one fail in five asks for a full-screen
// advertisement.
class LevelFailCommand : public LocationCommandBase {
public:
    // Uniform in [0, 1), drawn once per fail; the shared source when none is given.
    using RandomSource = std::function<double()>;
    static constexpr double ADVERTISEMENT_CHANCE_FROM = 0.8;

    explicit LevelFailCommand(RandomSource random = {}) : random_(std::move(random)) {}

    void execute() override;

private:
    RandomSource random_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::location::commands::LevelFailCommand")};
};

}  // namespace boltreef::game::location::commands

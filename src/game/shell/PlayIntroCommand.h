#pragma once
#include <memory>
#include <string>

#include "platform/commands/AsincCommand.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/DisplayContainer.h"
#include "platform/utils/MoviePlayer.h"

namespace boltreef::game::shell {

// Plays an intro clip once over `container`, from its first frame to its last, then takes it
// away and completes.
class PlayIntroCommand : public platform::commands::AsincCommand {
public:
    PlayIntroCommand(std::string introTemplate, std::shared_ptr<platform::display::DisplayContainer> container);
    ~PlayIntroCommand() override;

    void execute() override;

private:
    void onPlayed();

    std::string template_;
    std::shared_ptr<platform::display::DisplayContainer> container_;
    std::shared_ptr<platform::display::AnimatedClip> clip_;
    std::unique_ptr<platform::utils::MoviePlayer> player_;
};

}  // namespace boltreef::game::shell

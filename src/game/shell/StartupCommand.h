#pragma once
#include <map>
#include <memory>
#include <string>

#include "game/app/AppCommand.h"

namespace boltreef::game::shell {

class PlayIntroCommand;

// The last step of start-up: tracking (none), the site's intro if the build carries it, then
// the start screen, or the level the page's address asks for (PageRequest).
class StartupCommand : public app::AppCommand {
public:
    // Intro name to the template of its clip. This build carries none.
    static const std::map<std::string, std::string>& INTROS();

    void execute() override;

private:
    static void openFirstScreen();
};

}  // namespace boltreef::game::shell

#include "game/shell/StartupCommand.h"

#include "game/shell/Main.h"
#include "game/shell/Navigation.h"
#include "game/shell/PlayIntroCommand.h"
#include "game/shell/TrackStatsCommand.h"

namespace boltreef::game::shell {

const std::map<std::string, std::string>& StartupCommand::INTROS() {
    static const std::map<std::string, std::string> intros;
    return intros;
}

void StartupCommand::execute() {
    TrackStatsCommand(app().root()).execute();
    auto intro = INTROS().find(appData().introName());
    if (intro == INTROS().end()) {
        openFirstScreen();
        return;
    }
    // Kept by its own completion: the command lives until the intro has played.
    auto play = std::make_shared<PlayIntroCommand>(intro->second, app().root());
    play->onComplete([play]() mutable {
        openFirstScreen();
        play.reset();
    });
    play->execute();
}

void StartupCommand::openFirstScreen() {
    const AppParameters& params = Main::params();
    // A page that names a walkthrough or a user level has its own plans: no screen.
    if (params.hasWalkLevelNum() || params.hasUserLevel()) return;
    Navigation::gotoMainMenu();
}

}  // namespace boltreef::game::shell

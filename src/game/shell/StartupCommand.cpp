#include "game/shell/StartupCommand.h"

#include "common/logging/Logger.h"
#include "game/app/Application.h"
#include "game/data/LevelModel.h"
#include "game/data/LevelRepoBase.h"
#include "game/shell/Main.h"
#include "game/shell/Navigation.h"
#include "game/shell/PageRequest.h"
#include "game/shell/PlayIntroCommand.h"
#include "game/shell/Root.h"
#include "game/shell/TrackStatsCommand.h"

namespace boltreef::game::shell {

namespace {

common::logging::Logger& logger() {
    static common::logging::Logger log(common::logging::LogSender::ofClass("boltreef::game::shell::StartupCommand"));
    return log;
}

}  // namespace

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
    data::LevelRepoBase& levels = app::Application::instance().data().levelRepo();
    const PageRequest request = PageRequest::read(Main::params(), levels.levelsCount(), [&levels](int number) {
        return static_cast<bool>(levels.getLevel(number)->walkthrough().find_child(
            [](pugi::xml_node node) { return node.type() == pugi::node_element; }));
    });
    if (!request.problem.empty()) logger().warn(request.problem);
    if (request.kind == PageRequest::Kind::START_SCREEN) return Navigation::gotoMainMenu();
    // A level asked for by the page starts once the splash has gone, or the player would miss
    // its first seconds (all of a short solution, or the chance to act before a quick loss).
    const auto open = [request] {
        if (request.kind == PageRequest::Kind::LEVEL) {
            Navigation::playOurLevel(request.level);
        } else {
            Navigation::playOurLevelWalkthrough(request.level);
        }
    };
    if (auto* root = dynamic_cast<Root*>(app::Application::instance().root().get())) return root->afterSplash(open);
    open();
}

}  // namespace boltreef::game::shell

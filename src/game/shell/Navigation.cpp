/*
 * Turns each navigation request into a new screen and passes it to show, which logs its name and
 * swaps it in. The play methods first write the mode and level into the shared AppData, since
 * LocationScreen is given neither as an argument. Both values stay there afterwards, and
 * restartLevel and the return methods depend on them.
 */
#include "game/shell/Navigation.h"

#include "common/logging/Logger.h"
#include "game/app/Application.h"
#include "game/data/GameMode.h"
#include "game/screens/LevelSelectScreen.h"
#include "game/screens/LocationScreen.h"
#include "game/screens/StartScreen.h"
#include "gui/UI.h"

namespace boltreef::game::shell {

using screens::AppScreen;

namespace {

data::AppData& appData() { return app::Application::instance().data(); }

// One line per screen change ("Screen: LevelSelectScreen"): where the player is, in the log.
void show(const std::shared_ptr<AppScreen>& screen) {
    static common::logging::Logger logger(common::logging::LogSender::ofClass("boltreef::game::shell::Navigation"));
    const std::string& name = screen->windowName();
    // Cuts the name after its last "::", so "screens::StartScreen" is logged as "StartScreen"; a
    // name without "::" is logged whole.
    const std::size_t split = name.rfind("::");
    logger.info("Screen:", split == std::string::npos ? name : name.substr(split + 2));
    gui::UI::changeScreen(screen);
}

}  // namespace

void Navigation::gotoMainMenu() { show(AppScreen::create<screens::StartScreen>()); }

void Navigation::gotoOurLevels() { show(AppScreen::create<screens::LevelSelectScreen>(false)); }

void Navigation::gotoOurLevelsWithEffect() { show(AppScreen::create<screens::LevelSelectScreen>(true)); }

void Navigation::playOurLevel(int levelNum) {
    data::AppData& data = appData();
    // The mode is the address of a shared GameMode object, and the return methods compare
    // addresses, so a copy of OUR_LEVEL would not match.
    data.gameMode = &data::GameMode::OUR_LEVEL;
    data.currentLevel = data.levelRepo().getLevel(levelNum);
    gotoGame();
}

void Navigation::playOurLevelWalkthrough(int levelNum) {
    data::AppData& data = appData();
    data.gameMode = &data::GameMode::OUR_LEVEL;
    data.currentLevel = data.levelRepo().getLevel(levelNum);
    // The walkthrough choice goes to this screen alone and is not kept in AppData: a later
    // restartLevel builds LocationScreen with its default play.
    show(AppScreen::create<screens::LocationScreen>(screens::LocationScreen::Play::WALKTHROUGH));
}

void Navigation::playUserLevel(std::shared_ptr<data::LevelModel> levelModel) {
    data::AppData& data = appData();
    data.gameMode = &data::GameMode::USER_LEVEL;
    data.currentLevel = std::move(levelModel);
    gotoGame();
}

void Navigation::restartLevel() { gotoGame(); }

void Navigation::returnFromGame() {
    if (appData().gameMode == &data::GameMode::OUR_LEVEL) gotoOurLevels();
}

void Navigation::returnFromEditor() {
    if (appData().gameMode == &data::GameMode::OUR_LEVEL) {
        gotoGame();
    } else {
        gotoMainMenu();
    }
}

void Navigation::gotoGame() { show(AppScreen::create<screens::LocationScreen>()); }

}  // namespace boltreef::game::shell

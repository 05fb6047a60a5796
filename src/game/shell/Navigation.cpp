#include "game/shell/Navigation.h"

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

}  // namespace

void Navigation::gotoMainMenu() { gui::UI::changeScreen(AppScreen::create<screens::StartScreen>()); }

void Navigation::gotoOurLevels() { gui::UI::changeScreen(AppScreen::create<screens::LevelSelectScreen>(false)); }

void Navigation::gotoOurLevelsWithEffect() { gui::UI::changeScreen(AppScreen::create<screens::LevelSelectScreen>(true)); }

void Navigation::playOurLevel(int levelNum) {
    data::AppData& data = appData();
    data.gameMode = &data::GameMode::OUR_LEVEL;
    data.currentLevel = data.levelRepo().getLevel(levelNum);
    gotoGame();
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

void Navigation::gotoGame() { gui::UI::changeScreen(AppScreen::create<screens::LocationScreen>()); }

}  // namespace boltreef::game::shell

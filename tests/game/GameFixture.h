#pragma once
#include <memory>
#include <string>

#include "ShellFixture.h"
#include "game/app/Application.h"
#include "game/data/LevelInfo.h"
#include "game/location/GameLocation.h"
#include "game/screens/AppScreen.h"
#include "game/screens/LocationScreen.h"
#include "game/services/AdServiceStandIn.h"
#include "game/services/ChartboostUtil.h"
#include "game/shell/Main.h"
#include "gui/UI.h"

namespace boltreef::tests {

// The whole game started on the headless stage, as the program starts it (progress in memory,
// the advertising stand-in at hand), and taken down after.
class GameFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        game::services::ChartboostUtil::setService(ads);
    }
    void TearDown() override {
        game::shell::Main::shutDown();
        ShellFixture::TearDown();
    }

    game::shell::Main& launch(const std::string& loadAddress = game::shell::Main::INSTALLED_ADDRESS) {
        main = game::shell::Main::launch(backend.stagePointer(), {loadAddress, false, storage, sounds});
        return *main;
    }
    // Launched, with the splash gone.
    void launchAndWait() {
        launch();
        backend.step(121);
    }

    // A best run of `level` in the saved progress: `wayPoints` taken, 10 points each.
    void saveRecord(int level, int wayPoints) {
        game::data::LevelInfo info(level);
        info.wayPointCount = wayPoints;
        info.score = wayPoints * 10;
        game::app::Application::instance().data().saveLevelInfo(info);
    }

    template <class Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(gui::UI::currentScreen());
    }
    template <class Dialog>
    Dialog* dialog() const {
        return dynamic_cast<Dialog*>(gui::UI::activeWindow());
    }
    game::location::GameLocation* level() const {
        auto* location = screen<game::screens::LocationScreen>();
        return location != nullptr ? location->location() : nullptr;
    }
    // Ticks until the level runs (the cache job done); at most a few seconds of play.
    game::location::GameLocation* waitForLevel() {
        for (int tick = 0; tick < 90 && level() == nullptr; ++tick) backend.step();
        return level();
    }

    // A click on the middle of a named part of a template on the stage.
    void clickPart(const platform::display::DisplayContainer& content, const std::string& name) {
        auto part = content.getChildByName(name);
        ASSERT_NE(part, nullptr) << name;
        const auto bounds = part->getBounds(&backend.stage());
        backend.click(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    void clickOnScreen(const std::string& name) {
        auto* current = dynamic_cast<game::screens::AppScreen*>(gui::UI::currentScreen());
        ASSERT_NE(current, nullptr);
        clickPart(*current->content(), name);
    }

    std::shared_ptr<game::services::AdServiceStandIn> ads = std::make_shared<game::services::AdServiceStandIn>();
    std::shared_ptr<game::shell::Main> main;
};

}  // namespace boltreef::tests

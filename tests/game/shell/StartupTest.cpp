#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "game/data/GameConfig.h"
#include "game/screens/StartScreen.h"
#include "game/services/GameFlurry.h"
#include "game/services/LibConsts.h"
#include "game/services/MyStatistics.h"
#include "game/shell/Main.h"
#include "game/ui/LinkScanner.h"
#include "game/ui/UICustomizer.h"
#include "platform/EmbeddedResources.h"

using boltreef::game::data::GameConfig;
using boltreef::game::shell::Main;
namespace services = boltreef::game::services;

namespace {

// The shipped configuration with its site entries replaced by `domains`.
GameConfig configWith(const std::string& domains) {
    std::string text(boltreef::platform::findEmbeddedResource(GameConfig::RESOURCE)->text);
    const std::size_t first = text.find("<domain ");
    const std::size_t end = text.rfind("</domain>") + std::string("</domain>").size();
    text.replace(first, end - first, domains);
    return GameConfig::parse("test config", text);
}

std::string entry(const std::string& suffix) {
    return "<domain suffix=\"" + suffix + "\"><screenFrame>" + suffix + "</screenFrame><intro>none</intro></domain>";
}

using StartupTest = boltreef::tests::GameFixture;

}  // namespace

TEST(DomainSelectionTest, TheProgramsOwnAddressPicksTheSiteEntry) {
    const GameConfig shipped = configWith(entry("localhost") + entry("*"));
    const GameConfig sited = configWith(entry("localhost") + entry("reef.example"));
    const GameConfig catchAllFirst = configWith(entry("*") + entry("localhost"));
    struct Case {
        const GameConfig* config;
        const char* address;
        const char* suffix;
    };
    for (const Case& c : {Case{&shipped, "app:/boltreef", "localhost"}, Case{&shipped, "file:///opt/boltreef/game", "localhost"},
                          Case{&shipped, "http://localhost:8080/play", "localhost"},
                          Case{&shipped, "https://games.example.com/reef/", "*"},
                          Case{&sited, "https://www.REEF.example/play", "reef.example"},
                          Case{&catchAllFirst, "app:/boltreef", "*"}}) {
        EXPECT_EQ(Main::selectDomain(*c.config, c.address).suffix, c.suffix) << c.address;
    }
    try {
        Main::selectDomain(sited, "https://elsewhere.example.org/");
        ADD_FAILURE() << "no entry fits";
    } catch (const boltreef::common::errors::GameError& error) {
        EXPECT_STREQ(error.what(), "Domain config is not found");
    }
}

TEST_F(StartupTest, TheStartScreenIsReadyUnderTheSplashWhichGoesAfterFourSeconds) {
    Main& game = launch();
    auto* start = screen<boltreef::game::screens::StartScreen>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(boltreef::gui::UI::activeWindow(), start);
    ASSERT_NE(game.splash(), nullptr);
    EXPECT_EQ(game.getChildAt(game.numChildren() - 1), game.splash()) << "the splash covers the screen";
    EXPECT_EQ(sounds->startLog().back(), "menu");
    EXPECT_EQ(Main::domainConfig().suffix, "localhost");
    EXPECT_EQ(boltreef::game::ui::UICustomizer::defaultFrameLabel, "default");
    EXPECT_EQ(boltreef::game::ui::LinkScanner::defaultLinksMap.count("btnMoreGames"), 1u);
    EXPECT_EQ(backend.stage().backgroundColor(), Main::BACKGROUND_COLOR);
    EXPECT_EQ(services::LibConsts::SHARED_OBJECT_NAME, "Quillon_so");
    EXPECT_EQ(services::LibConsts::statistics->curLevel(), 1);
    wait(3900);
    EXPECT_NE(game.splash(), nullptr);
    wait(200);
    EXPECT_EQ(game.splash(), nullptr);
    wait(1500);  // the second removal finds nothing to do
    EXPECT_EQ(game.numChildren(), 1);
}

TEST_F(StartupTest, APageAskingForAWalkthroughOrAUserLevelOpensNoScreen) {
    for (const char* query : {"?vessik_walk=3", "?x=1&vessik_level=abc"}) {
        boltreef::platform::utils::BrowserUtil::setBrowser(
            std::make_shared<boltreef::platform::utils::LoggingBrowser>(std::string("https://reef.example/play.html") + query));
        launch("https://reef.example/boltreef.wasm");
        EXPECT_EQ(boltreef::gui::UI::currentScreen(), nullptr) << query;
        EXPECT_EQ(Main::domainConfig().suffix, "*");
        Main::shutDown();
    }
    boltreef::platform::utils::BrowserUtil::setBrowser(
        std::make_shared<boltreef::platform::utils::LoggingBrowser>("https://reef.example/?vessik_walk=x7"));
    launch("https://reef.example/");
    EXPECT_TRUE(Main::params().hasWalkLevelNum());
    EXPECT_EQ(Main::params().walkLevelNum(), 0) << "not a number";
}

TEST_F(StartupTest, AnAdvertisementGreetsAPlayerBackOnlyAfterTwoMinutesAway) {
    launchAndWait();
    EXPECT_EQ(ads->shownCount(), 0) << "the first activation shows none";
    EXPECT_TRUE(services::GameFlurry::hasService()) << "the session runs";
    struct Step {
        double awayMs;
        int shown;
    };
    for (const Step& step : {Step{119000, 0}, Step{120000, 1}, Step{1000, 1}, Step{300000, 2}}) {
        backend.setActive(false);
        EXPECT_FALSE(services::GameFlurry::hasService()) << "the session ends";
        backend.runtime().advanceTime(step.awayMs);
        backend.setActive(true);
        EXPECT_EQ(ads->shownCount(), step.shown) << step.awayMs;
    }
    EXPECT_TRUE(logged("onDeactivate"));
    EXPECT_TRUE(logged("onActivate"));
}

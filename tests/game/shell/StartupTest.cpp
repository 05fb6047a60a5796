/*
 * Tests the start of the game: which site entry the program's own address picks, what the page's
 * query string asks for, and what the player meets first. The plain tests call selectDomain and
 * PageRequest::read directly with tables of addresses. The StartupTest cases launch the whole game
 * and move its clock by hand, so the splash and the time away pass without real waiting. A test
 * that opens several pages shuts one session down before it launches the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "game/data/GameConfig.h"
#include "game/dialogs/OurLevelCompleteDialog.h"
#include "game/screens/StartScreen.h"
#include "game/services/GameFlurry.h"
#include "game/services/LibConsts.h"
#include "game/services/MyStatistics.h"
#include "game/shell/Main.h"
#include "game/shell/PageRequest.h"
#include "game/ui/LinkScanner.h"
#include "game/ui/UICustomizer.h"
#include "platform/EmbeddedResources.h"

using boltreef::game::data::GameConfig;
using boltreef::game::shell::AppParameters;
using boltreef::game::shell::Main;
using boltreef::game::shell::PageRequest;
namespace services = boltreef::game::services;

namespace {

// The shipped configuration with its site entries replaced by `domains`.
GameConfig configWith(const std::string& domains) {
    // The search text ends in a space, so a longer tag name with the same beginning does not
    // match. The last closing tag is sought from the end and its length added, so the cut takes in
    // the whole of the last entry. The shipped text must hold an entry: without one, find gives
    // npos and replace throws std::out_of_range.
    std::string text(boltreef::platform::findEmbeddedResource(GameConfig::RESOURCE)->text);
    const std::size_t first = text.find("<domain ");
    const std::size_t end = text.rfind("</domain>") + std::string("</domain>").size();
    text.replace(first, end - first, domains);
    return GameConfig::parse("test config", text);
}

// The suffix goes into the markup as it stands, so it must hold no characters that XML needs
// escaped.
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
    // This configuration has no catch-all, so a foreign host must end in an error rather than in
    // some default entry.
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
    // 3900 ms stops just short of the four seconds and the next 200 ms lead past them, to 4100,
    // which leaves room for rounding to ticks on both sides.
    wait(3900);
    EXPECT_NE(game.splash(), nullptr);
    wait(200);
    EXPECT_EQ(game.splash(), nullptr);
    wait(1500);  // the second removal finds nothing to do
    EXPECT_EQ(game.numChildren(), 1);
}

TEST(PageRequestTest, OnlyAWellFormedLevelNumberSkipsTheStartScreen) {
    using Kind = PageRequest::Kind;
    struct Case {
        const char* query;
        Kind kind;
        int level;
        const char* problem;  // a piece of the warning; "" for none
    };
    for (const Case& c : {
             // The vessik_ prefix marks a name as the game's own in either case, but the name must
             // then match exactly, so VESSIK_LEVEL is reported while utm_source passes. Values are
             // plain digits: a sign, a point or an escape such as %33 is refused, leading zeros
             // are not. 99999999999 does not fit a 32-bit int and is reported as no number, while
             // 0 and 31 are numbers out of range. One bad parameter drops the whole request, even
             // beside a good one.
             Case{"", Kind::START_SCREEN, 0, ""},
             Case{"?utm_source=mail&v=2", Kind::START_SCREEN, 0, ""},  // the site's own
             Case{"?vessik_level=7", Kind::LEVEL, 7, ""},
             Case{"?x=1&vessik_walk=30#top", Kind::WALKTHROUGH, 30, ""},
             Case{"?vessik_level=007", Kind::LEVEL, 7, ""},
             Case{"?vessik_level=abc", Kind::START_SCREEN, 0, "vessik_level=\"abc\" is not a level number from 1 to 30"},
             Case{"?vessik_level=", Kind::START_SCREEN, 0, "is not a level number"},
             Case{"?vessik_level=+3", Kind::START_SCREEN, 0, "is not a level number"},
             Case{"?vessik_level=%33", Kind::START_SCREEN, 0, "is not a level number"},
             Case{"?vessik_walk=2.0", Kind::START_SCREEN, 0, "is not a level number"},
             Case{"?vessik_level=0", Kind::START_SCREEN, 0, "vessik_level=0 is not a level from 1 to 30"},
             Case{"?vessik_walk=31", Kind::START_SCREEN, 0, "is not a level from 1 to 30"},
             Case{"?vessik_level=99999999999", Kind::START_SCREEN, 0, "is not a level number"},
             Case{"?vessik_walk", Kind::START_SCREEN, 0, "vessik_walk has no value"},
             Case{"?vessik_walk=4", Kind::START_SCREEN, 0, "level 4 has no stored walkthrough"},
             Case{"?vessik_level=3&vessik_level=3", Kind::START_SCREEN, 0, "vessik_level is given more than once"},
             Case{"?vessik_walk=3&vessik_level=3", Kind::START_SCREEN, 0, "cannot be used together"},
             Case{"?vessik_levle=3", Kind::START_SCREEN, 0, "\"vessik_levle\" is not a parameter of this game"},
             Case{"?VESSIK_LEVEL=3", Kind::START_SCREEN, 0, "is not a parameter of this game"},
             Case{"?vessik_level=3&vessik_x=1", Kind::START_SCREEN, 0, "\"vessik_x\" is not a parameter"},
         }) {
        const auto params = AppParameters::fromPageAddress(std::string("https://reef.example/play.html") + c.query);
        // The last two arguments are the highest level and the check for a stored walkthrough. The
        // check denies level 4 alone, so vessik_walk=30 is followed and vessik_walk=4 is not.
        const PageRequest request = PageRequest::read(params, 30, [](int level) { return level != 4; });
        EXPECT_EQ(request.kind, c.kind) << c.query;
        EXPECT_EQ(request.level, c.level) << c.query;
        if (*c.problem == '\0') {
            EXPECT_EQ(request.problem, "") << c.query;
        } else {
            EXPECT_NE(request.problem.find(c.problem), std::string::npos) << c.query << ": " << request.problem;
            EXPECT_EQ(request.problem.rfind("Page parameters ignored, the start screen opens: ", 0), 0u) << request.problem;
        }
    }
    // Presence is kept apart from the number: x7 counts as given, yet reads as 0, so the number
    // alone does not tell whether the parameter was there.
    const auto notANumber = AppParameters::fromPageAddress("https://reef.example/?vessik_walk=x7");
    EXPECT_TRUE(notANumber.hasWalkLevelNum());
    EXPECT_EQ(notANumber.walkLevelNum(), 0);
    // What the page wrote goes into the log short and printable.
    const auto odd = AppParameters::fromPageAddress("https://reef.example/?vessik_level=\"\x01" + std::string(100, 'x'));
    // The value is a quote, a control character and a hundred x. The first two must come out as
    // question marks, and fewer than 30 x in a row may follow them.
    const std::string problem = PageRequest::read(odd, 30, [](int) { return true; }).problem;
    EXPECT_NE(problem.find("vessik_level=\"??xxx"), std::string::npos) << problem;
    EXPECT_EQ(problem.find(std::string(30, 'x')), std::string::npos) << problem;
}

TEST_F(StartupTest, ThePageAddressOpensALevelOrItsSolutionAndBadParametersGetOneWarning) {
    // Two addresses are in play: the browser's page address carries the query, and the one given
    // to launch is the program's own, which picks the site entry. The browser must be set before
    // the launch, because the query is read from it during the start.
    const auto openPage = [this](const std::string& query) {
        boltreef::platform::utils::BrowserUtil::setBrowser(
            std::make_shared<boltreef::platform::utils::LoggingBrowser>("https://reef.example/play.html" + query));
        return &launch("https://reef.example/boltreef.wasm");
    };
    Main* game = openPage("?vessik_level=3");
    EXPECT_EQ(Main::domainConfig().suffix, "*");
    // The level waits for the splash: it would run unseen beneath it.
    wait(3900);
    ASSERT_NE(game->splash(), nullptr);
    EXPECT_EQ(level(), nullptr);
    EXPECT_EQ(screen<boltreef::game::screens::StartScreen>(), nullptr);
    wait(200);
    EXPECT_EQ(game->splash(), nullptr);
    ASSERT_NE(waitForLevel(), nullptr) << "the level opens, no start screen";
    EXPECT_EQ(level()->levelModel->num, 3);
    EXPECT_FALSE(level()->walkthroughMode);
    EXPECT_EQ(countLogged("warn:"), 0);
    Main::shutDown();

    // The second address has two faults, a level past 30 and an unknown name, and must still give
    // a single warning.
    for (const char* query : {"?vessik_level=abc", "?vessik_walk=31&vessik_typo=1"}) {
        log->lines.clear();
        openPage(query);
        EXPECT_NE(screen<boltreef::game::screens::StartScreen>(), nullptr) << query;
        EXPECT_EQ(countLogged("warn: [StartupCommand] - Page parameters ignored"), 1) << query;
        EXPECT_EQ(countLogged("warn:"), 1) << query;
        Main::shutDown();
    }

    // The solution of level 1 plays to its end, which counts as a win.
    game = openPage("?vessik_walk=1");
    wait(3900);
    EXPECT_EQ(level(), nullptr) << "the solution starts once the splash has gone";
    wait(200);
    ASSERT_NE(waitForLevel(), nullptr);
    EXPECT_EQ(level()->levelModel->num, 1);
    EXPECT_TRUE(level()->walkthroughMode);
    EXPECT_FALSE(level()->content->mouseChildren()) << "taps would spoil the replay";
    // Gives up after 1800 ticks, so a replay that gets stuck fails at the assertion below instead
    // of hanging the test.
    for (int tick = 0; tick < 1800 && dialog<boltreef::game::dialogs::OurLevelCompleteDialog>() == nullptr; ++tick) backend.step();
    ASSERT_NE(dialog<boltreef::game::dialogs::OurLevelCompleteDialog>(), nullptr);
    EXPECT_EQ(boltreef::game::app::Application::instance().data().getLevelInfo(1).wayPointCount, 3);
    EXPECT_GE(boltreef::game::app::Application::instance().data().activeLevelNum(), 2);
    EXPECT_TRUE(Main::params().hasWalkLevelNum());
    EXPECT_EQ(Main::params().walkLevelNum(), 1);
}

TEST_F(StartupTest, AnAdvertisementGreetsAPlayerBackOnlyAfterTwoMinutesAway) {
    launchAndWait();
    EXPECT_EQ(ads->shownCount(), 0) << "the first activation shows none";
    EXPECT_TRUE(services::GameFlurry::hasService()) << "the session runs";
    struct Step {
        double awayMs;
        int shown;
    };
    // Exactly 120000 ms is enough while 119000 is not. The count is a running total: the
    // one-second absence leaves it at 1, so time away is measured for each absence and not summed.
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

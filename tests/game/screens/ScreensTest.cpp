/*
 * Drives the game through Navigation calls, key presses, pointer moves and clicks, then checks
 * which screen, level, picture frames and sounds result. where() turns the current screen into a
 * short string, so the tables of steps can state their outcome as plain text. The tests share the
 * static UI and the Application singleton, so a test launches the game before it navigates. A
 * level may appear some ticks after it was asked for, because it waits for the picture cache;
 * checks on a built level therefore come after waitForLevel() or a stepping loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/app/Application.h"
#include "game/data/GameMode.h"
#include "game/data/LevelModel.h"
#include "game/dialogs/LoadingDialog.h"
#include "game/dialogs/QuestionDialog.h"
#include "game/location/commands/LevelCompleteCommand.h"
#include "game/screens/LevelSelectScreen.h"
#include "game/screens/LocationScreen.h"
#include "game/screens/StartScreen.h"
#include "game/shell/Navigation.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/PictureCache.h"
#include "platform/display/PictureDifference.h"
#include "platform/display/TextField.h"

using namespace boltreef::game::screens;
using boltreef::game::app::Application;
using boltreef::game::data::GameMode;
using boltreef::game::shell::Navigation;
using boltreef::gui::UI;
using boltreef::platform::display::AnimatedClip;
namespace KeyCode = boltreef::platform::display::KeyCode;

namespace {

// Adds lookups on the current screen to GameFixture. They read static UI and application state at
// the moment of the call, so their results must be fetched again after a navigation.
class ScreensTest : public boltreef::tests::GameFixture {
protected:
    boltreef::game::data::AppData& data() { return Application::instance().data(); }
    std::shared_ptr<AnimatedClip> clipOnScreen(const std::string& name) {
        // Needs an AppScreen to be current, since that cast is used without a test. The result is
        // null when the named child is missing or is not an AnimatedClip, which callers use to
        // tell the two apart from a clip.
        return std::dynamic_pointer_cast<AnimatedClip>(dynamic_cast<AppScreen*>(UI::currentScreen())->content()->getChildByName(name));
    }
    // The screen's kind: "start", "levels", "level 3" (the level it runs) or "none".
    std::string where() {
        if (screen<StartScreen>()) return "start";
        if (screen<LevelSelectScreen>()) return "levels";
        // Asks for the running level before the bare LocationScreen: a location screen whose level
        // is not built yet has a null level() and falls through to "level (waiting)".
        if (auto* location = level()) return "level " + std::to_string(location->levelModel->num);
        return screen<LocationScreen>() ? "level (waiting)" : "none";
    }
};

}  // namespace

// Rows run in order and each starts from the state the row before it left. restartLevel, for
// instance, expects "level 3" because playOurLevel(3) ran just before, so moving or removing a row
// changes what the later ones mean.
TEST_F(ScreensTest, EveryNavigationTakesThePlayerWhereItSays) {
    launchAndWait();
    // Level 7 from the game's own repository plays the part of a user level. No other row opens
    // number 7, so "level 7" in a result can come from nothing but the user level rows.
    auto userLevel = data().levelRepo().getLevel(7);
    struct Row {
        const char* name;
        std::function<void()> before;
        std::function<void()> operation;
        std::string after;
    };
    const std::vector<Row> table = {
        {"gotoOurLevels", [] {}, [] { Navigation::gotoOurLevels(); }, "levels"},
        {"gotoMainMenu", [] {}, [] { Navigation::gotoMainMenu(); }, "start"},
        {"gotoOurLevelsWithEffect", [] {}, [] { Navigation::gotoOurLevelsWithEffect(); }, "levels"},
        {"playOurLevel", [] {}, [] { Navigation::playOurLevel(3); }, "level 3"},
        {"restartLevel", [] {}, [] { Navigation::restartLevel(); }, "level 3"},
        {"returnFromGame (our level)", [] {}, [] { Navigation::returnFromGame(); }, "levels"},
        {"returnFromEditor (our level)", [] { Navigation::playOurLevel(2); }, [] { Navigation::returnFromEditor(); }, "level 2"},
        {"playUserLevel", [] {}, [&] { Navigation::playUserLevel(userLevel); }, "level 7"},
        {"returnFromGame (user level)", [] {}, [] { Navigation::returnFromGame(); }, "level 7"},
        {"returnFromEditor (user level)", [] {}, [] { Navigation::returnFromEditor(); }, "start"},
    };
    for (const Row& row : table) {
        row.before();
        // Lets a level opened by before(), or left over from the previous row, finish building, so
        // that the operation acts on a running level.
        waitForLevel();
        row.operation();
        // A prefix test: it matches "level 3" and also "levels", where the wait is harmless
        // because no level is expected, while "start" skips it.
        if (std::string(row.after).rfind("level", 0) == 0) waitForLevel();
        EXPECT_EQ(where(), row.after) << row.name;
    }
    Navigation::playUserLevel(userLevel);
    // The mode is compared by address, so gameMode has to point at the shared GameMode objects and
    // not at copies of them.
    EXPECT_EQ(data().gameMode, &GameMode::USER_LEVEL);
    // Goes straight from a user level to one of the game's own, which shows that the mode is
    // switched back along with the current level.
    Navigation::playOurLevel(4);
    EXPECT_EQ(data().gameMode, &GameMode::OUR_LEVEL);
    EXPECT_EQ(data().currentLevel->num, 4);
}

// Each row opens a screen, sends one key and names the screen expected afterwards. Backspace leads
// from a level to "levels" and from there to "start", and changes nothing on the start screen; R
// leaves both menu screens as they are.
TEST_F(ScreensTest, BackspaceGoesBackAndRRestartsOnlyInALevel) {
    launchAndWait();
    struct Row {
        std::function<void()> open;
        int key;
        std::string after;
    };
    const std::vector<Row> table = {
        {[] { Navigation::gotoMainMenu(); }, KeyCode::BACKSPACE, "start"},
        {[] { Navigation::gotoMainMenu(); }, KeyCode::R, "start"},
        {[] { Navigation::gotoOurLevels(); }, KeyCode::BACKSPACE, "start"},
        {[] { Navigation::gotoOurLevels(); }, KeyCode::R, "levels"},
        {[] { Navigation::playOurLevel(1); }, KeyCode::BACKSPACE, "levels"},
        {[] { Navigation::playOurLevel(1); }, KeyCode::R, "level 1"},
    };
    for (const Row& row : table) {
        row.open();
        // Read before the wait, so for a level row the failure message may say "level (waiting)".
        const std::string before = where();
        // Null when the opened screen has no level, which is how the menu rows skip the restart
        // checks below.
        auto* built = waitForLevel();
        auto* shownBefore = UI::currentScreen();
        backend.key(row.key);
        waitForLevel();
        EXPECT_EQ(where(), row.after) << before << " key " << row.key;
        // True for the last row alone, where level 1 is running and R is pressed. where() gives
        // "level 1" before and after, so the screen's identity is what proves that a restart took
        // place.
        if (built != nullptr && row.key == KeyCode::R) {
            EXPECT_NE(UI::currentScreen(), shownBefore) << "a new location screen";
            EXPECT_EQ(boltreef::game::location::GameLocation::instance(), level()) << "one level, the new one";
        }
    }
}

// The number of open buttons is the larger of 4 and the active level number: 1 gives 4, 4 gives 4,
// 5 gives 5 and 12 gives 12.
TEST_F(ScreensTest, LevelButtonsOpenUpToTheOpenedLevelAndAtLeastFour) {
    launchAndWait();
    struct Row {
        int activeLevelNum;
        int open;
    };
    for (const Row& row : {Row{1, 4}, Row{4, 4}, Row{5, 5}, Row{12, 12}}) {
        data().setActiveLevelNum(row.activeLevelNum);
        // Navigates again after each change of the active level, so the buttons examined belong to
        // a screen opened with the new number.
        Navigation::gotoOurLevels();
        int open = 0;
        for (const auto& button : screen<LevelSelectScreen>()->levelButtons()) {
            const bool shouldOpen = button->levelInfo().levelNum <= row.open;
            EXPECT_EQ(button->enabled(), shouldOpen) << "level " << button->levelInfo().levelNum;
            EXPECT_EQ(button->clip()->currentFrame(), shouldOpen ? LevelButton::OPEN_FRAME : LevelButton::LOCKED_FRAME);
            // A locked button must also keep the pointer from its children, not just show another
            // frame.
            EXPECT_EQ(button->clip()->mouseChildren(), shouldOpen);
            open += button->enabled() ? 1 : 0;
        }
        // Together with the size check this guards the loop above, whose expectations would all
        // pass on an empty list of buttons.
        EXPECT_EQ(open, row.open) << row.activeLevelNum;
        EXPECT_EQ(screen<LevelSelectScreen>()->levelButtons().size(), 30u);
    }
}

TEST_F(ScreensTest, AnOpenButtonShowsItsNumberAndWayPointsAndALockedOneIgnoresClicks) {
    // Saved before the launch: level 2 holds two way points, which the marks below must show.
    saveRecord(2, 2);
    launchAndWait();
    Navigation::gotoOurLevels();
    auto second = clipOnScreen("btnLevel2");
    auto number = std::dynamic_pointer_cast<boltreef::platform::display::TextField>(second->getChildByName("txtNum"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "2");
    std::vector<int> marks;
    for (const char* mark : {"mcWaypoint1", "mcWaypoint2", "mcWaypoint3"}) {
        marks.push_back(std::dynamic_pointer_cast<AnimatedClip>(second->getChildByName(mark))->currentFrame());
    }
    // Frame 2 marks a way point held and frame 1 one still missing, so two of three gives 2, 2, 1.
    EXPECT_EQ(marks, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(clipOnScreen("btnLevel9")->getChildByName("txtNum"), nullptr) << "a locked tile shows no number";

    clickOnScreen("btnLevel9");
    EXPECT_EQ(where(), "levels");
    // The count runs on from earlier sounds, so the check takes the difference and sees just the
    // press of the open button.
    const int buttonSounds = played("button");
    clickOnScreen("btnLevel2");
    EXPECT_EQ(played("button") - buttonSounds, 1);
    waitForLevel();
    EXPECT_EQ(where(), "level 2");
}

// Medals light from the last to the first: mcMedal3 at 10 perfect levels, mcMedal2 at 20 and
// mcMedal1 at 30. A level counts as perfect here with a record of 3 way points.
TEST_F(ScreensTest, TheMedalsHeldAreLitAndTheMedalButtonsPreviewWhatTheyNeed) {
    launch();
    struct Row {
        int perfectLevels;
        std::vector<int> frames;  // mcMedal1 (gold), mcMedal2, mcMedal3: 1 lit, 2 dark
        std::string perfect;      // txtPerfect
    };
    for (const Row& row : {Row{0, {2, 2, 2}, "0 of 30 levels"}, Row{10, {2, 2, 1}, "10 of 30 levels"},
                           Row{20, {2, 1, 1}, "20 of 30 levels"}, Row{30, {1, 1, 1}, "30 of 30 levels"}}) {
        // Starts from level 1 for each row, so the 20 row saves levels 1 to 10 a second time. The
        // text must still say 20, which shows that a level saved twice counts once.
        for (int level = 1; level <= row.perfectLevels; ++level) saveRecord(level, 3);
        Navigation::gotoOurLevels();
        auto medals = std::dynamic_pointer_cast<boltreef::platform::display::DisplayContainer>(
            screen<LevelSelectScreen>()->content()->getChildByName("mcMedals"));
        std::vector<int> frames;
        for (const char* name : {"mcMedal1", "mcMedal2", "mcMedal3"}) {
            frames.push_back(std::dynamic_pointer_cast<AnimatedClip>(medals->getChildByName(name))->currentFrame());
        }
        EXPECT_EQ(frames, row.frames) << row.perfectLevels;
        auto perfect = std::dynamic_pointer_cast<boltreef::platform::display::TextField>(
            screen<LevelSelectScreen>()->content()->getChildByName("txtPerfect"));
        ASSERT_NE(perfect, nullptr);
        EXPECT_EQ(perfect->text(), row.perfect);
    }
    // launch() was used without waiting, so these ticks pass before the pointer is moved over the
    // screen.
    backend.step(121);
    auto preview = clipOnScreen("mcMedalPreview");
    EXPECT_EQ(preview->currentFrame(), 1);
    for (const char* button : {"btnSilver", "btnGold"}) {
        auto part = screen<LevelSelectScreen>()->content()->getChildByName(button);
        // Bounds are taken in stage coordinates, the ones the pointer uses, so the move lands in
        // the middle of the part wherever its parent stands.
        const auto bounds = part->getBounds(&backend.stage());
        backend.move(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        // The preview clip's frame labels equal the button names, so hovering over btnGold must
        // show the frame labelled "btnGold".
        EXPECT_EQ(preview->currentFrameLabel(), button);
    }
    // One sound for each of the two buttons entered; no click is involved.
    EXPECT_EQ(played("medal"), 2);
}

TEST_F(ScreensTest, TheMenuMusicCarriesOnIntoTheLevelsAndTheMuteStateStays) {
    launchAndWait();
    clickOnScreen("btnPlay");
    EXPECT_EQ(where(), "levels");
    EXPECT_EQ(played("menu"), 1) << "not started again";
    Navigation::gotoMainMenu();
    clickOnScreen("mcMusic");
    EXPECT_TRUE(Application::instance().music().muted());
    Navigation::playOurLevel(1);
    ASSERT_NE(waitForLevel(), nullptr);
    EXPECT_EQ(clipOnScreen("mcMusic")->currentFrame(), 2) << "still muted on the next screen";
    // The track is chosen even while muted, so unmuting on the level screen has the right music to
    // play.
    EXPECT_EQ(Application::instance().music().musicClass(), "game_back");
    clickOnScreen("mcMusic");
    wait(500);
    EXPECT_EQ(played("game_back"), 1);
}

TEST_F(ScreensTest, ALevelWaitsBehindTheLoadingDialogUntilTheCacheIsReady) {
    launchAndWait();
    auto& job = Application::instance().prepareCacheCommand();
    // The start screen alone must not begin the job, otherwise the level below might not have to
    // wait.
    EXPECT_FALSE(job.executed());
    Navigation::playOurLevel(1);  // straight from the start screen: nothing prerendered yet
    EXPECT_NE(dialog<boltreef::game::dialogs::LoadingDialog>(), nullptr);
    EXPECT_EQ(level(), nullptr);
    // With a player waiting, the job runs under its forced time limit per frame.
    EXPECT_EQ(job.frameTimeLimit(), boltreef::game::app::PrepareCacheCommand::FORCE_TIME_LIMIT);
    backend.key(KeyCode::R);  // the keys go to the dialog while it shows
    EXPECT_EQ(level(), nullptr);
    while (!job.completed()) {
        EXPECT_NE(dialog<boltreef::game::dialogs::LoadingDialog>(), nullptr);
        backend.step();
    }
    // No step comes between the loop and this check: the level must be built and the dialog closed
    // in the same tick in which the job completes.
    ASSERT_NE(level(), nullptr);
    EXPECT_FALSE(UI::dialogExists());
    EXPECT_EQ(UI::activeWindow(), UI::currentScreen());
}

// Escape puts a question over the loading dialog. When the level arrives, the loading dialog's end
// must not hand the keys to the new screen while the question is open.
TEST_F(ScreensTest, AQuestionAskedWhileLoadingKeepsTheKeysWhenTheLevelArrives) {
    launchAndWait();
    Navigation::playOurLevel(1);
    backend.key(KeyCode::ESCAPE);
    auto* question = dialog<boltreef::game::dialogs::QuestionDialog>();
    ASSERT_NE(question, nullptr);
    // Stops at the first tick with a level; the limit of 90 keeps a level that never arrives from
    // hanging the test.
    for (int tick = 0; tick < 90 && level() == nullptr; ++tick) backend.step();
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(UI::activeWindow(), question);
    backend.key(KeyCode::SPACE);
    EXPECT_EQ(UI::activeWindow(), UI::currentScreen());
}

// The job still runs to its end after the player has left, so its completion must find that the
// waiting screen is gone and build no level.
TEST_F(ScreensTest, AScreenLeftWhileWaitingNeverBuildsItsLevel) {
    launchAndWait();
    Navigation::playOurLevel(1);
    Navigation::gotoOurLevels();
    for (int tick = 0; tick < 10; ++tick) backend.step();
    EXPECT_TRUE(Application::instance().prepareCacheCommand().completed());
    EXPECT_EQ(boltreef::game::location::GameLocation::instance(), nullptr);
    EXPECT_EQ(where(), "levels");
}

// Renders the same moment twice, with kept pictures and without, and compares the results. No tick
// passes between the two renders, so animation cannot cause a difference.
TEST_F(ScreensTest, ScreensDrawnFromKeptPicturesLookAsDrawnFromTheirVectors) {
    launchAndWait();
    backend.stage().setRenderScale(2);
    struct Row {
        std::string name;
        std::function<void()> open;
    };
    const std::vector<Row> screens = {
        {"start", [] { Navigation::gotoMainMenu(); }},
        {"levels", [] { Navigation::gotoOurLevels(); }},
        {"level complete", [this] {
             // The command needs a running level to complete, hence the wait before it is
             // executed.
             Navigation::playOurLevel(1);
             waitForLevel();
             boltreef::game::location::commands::LevelCompleteCommand().execute();
         }},
    };
    for (const Row& row : screens) {
        row.open();
        // A second of the screen, a frame drawn every tick, as the window draws them.
        for (int tick = 0; tick < 30; ++tick) {
            backend.step();
            backend.render();
        }
        const auto& counters = boltreef::platform::display::PictureCache::counters();
        // counters refers to the live totals while this is a copy, so the difference covers the
        // single render that follows.
        const std::uint64_t drawnBefore = counters.drawn;
        auto cached = backend.render();
        EXPECT_GT(counters.drawn - drawnBefore, 5u) << row.name << ": drawn from kept pictures";
        boltreef::platform::display::PictureCache::setEnabled(false);
        auto uncached = backend.render();
        // Switched back on at once, because the setting is static and the next row warms up its
        // pictures with it.
        boltreef::platform::display::PictureCache::setEnabled(true);
        const auto difference = boltreef::tests::PictureDifference::between(*cached, *uncached);
        EXPECT_LE(difference.largest, 3) << row.name;
        EXPECT_EQ(difference.pixels, 0) << row.name;
    }
}

/*
 * Plays levels in a launched application and checks the dialogs that open over them: what they
 * show, where their buttons and the space key lead, and how they pause or dim the level. A test
 * usually starts a level with play, sets its results or moves the nut, runs a level command or
 * waits for the failure, and then inspects the dialog on top. Time advances through backend.step
 * and wait, so the order of waits and checks decides which phase of an animation is seen. The last
 * test runs the circle effects on a plain sprite without a dialog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/GameFixture.h"
#include "game/app/Application.h"
#include "game/data/LevelModel.h"
#include "game/dialogs/GameCompleteDialog.h"
#include "game/dialogs/LoadingDialog.h"
#include "game/dialogs/OurLevelCompleteDialog.h"
#include "game/dialogs/OurLevelFailDialog.h"
#include "game/dialogs/QuestionDialog.h"
#include "game/effects/CircleMaskInEffect.h"
#include "game/effects/CircleMaskOutEffect.h"
#include "game/location/ActorEntity.h"
#include "game/location/commands/LevelCompleteCommand.h"
#include "physics/PhysicsBody.h"
#include "game/location/commands/LevelFailCommand.h"
#include "game/screens/LevelSelectScreen.h"
#include "game/screens/LocationScreen.h"
#include "game/shell/Navigation.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/TextField.h"
#include "platform/utils/DisplayUtil.h"

using namespace boltreef::game::dialogs;
using boltreef::game::app::Application;
using boltreef::game::effects::CircleMask;
using boltreef::game::location::GameLocation;
using boltreef::game::location::commands::LevelCompleteCommand;
using boltreef::game::location::commands::LevelFailCommand;
using boltreef::game::screens::LevelSelectScreen;
using boltreef::game::screens::LocationScreen;
using boltreef::game::shell::Navigation;
using boltreef::gui::UI;
using boltreef::platform::display::AnimatedClip;
namespace KeyCode = boltreef::platform::display::KeyCode;

namespace {

class DialogsTest : public boltreef::tests::GameFixture {
protected:
    // The reference is good until the level is replaced. After a replay or a move to the next
    // level, the new one must be fetched with waitForLevel.
    GameLocation& play(int number) {
        Navigation::playOurLevel(number);
        GameLocation* location = waitForLevel();
        EXPECT_NE(location, nullptr);
        return *location;
    }
    // The level's nut (its actor is named after the item and its place in the document).
    static std::shared_ptr<boltreef::game::location::ActorEntity> nutOf(GameLocation& level) {
        // The place differs between levels, so names are tried from McPlayer0 to McPlayer63. A
        // name that is not found or belongs to another type leaves the cast null, and the search
        // goes on.
        for (int index = 0; index < 64; ++index) {
            auto found = level.engine->getComponentByName("McPlayer" + std::to_string(index));
            if (auto nut = std::dynamic_pointer_cast<boltreef::game::location::ActorEntity>(found)) return nut;
        }
        return nullptr;
    }
    // Saves levels 1 to count with three way points each. The tests call it before launchAndWait.
    void perfectLevels(int count) {
        for (int level = 1; level <= count; ++level) saveRecord(level, 3);
    }
    // Null when the part is absent or is not an animated clip.
    std::shared_ptr<AnimatedClip> clipOf(const AppDialog& dialog, const std::string& name) {
        return std::dynamic_pointer_cast<AnimatedClip>(dialog.content()->getChildByName(name));
    }
    // The cast is not checked, so the name has to be that of a text field in the dialog.
    std::string textOf(const AppDialog& dialog, const std::string& name) {
        return std::dynamic_pointer_cast<boltreef::platform::display::TextField>(dialog.content()->getChildByName(name))->text();
    }
};

}  // namespace

TEST_F(DialogsTest, SpaceRunsEachDialogsDefaultAction) {
    launchAndWait();
    struct Row {
        int level;
        std::function<void()> open;
        std::string after;  // "level N" or "levels"
    };
    // Failing repeats the same level, completing leads to the next one, and completing level 30
    // leads to the level list. The fail command gets a draw of 0.0, which asks for no
    // advertisement.
    const std::vector<Row> table = {
        {4, [] { LevelFailCommand([] { return 0.0; }).execute(); }, "level 4"},
        {4, [] { LevelCompleteCommand().execute(); }, "level 5"},
        {30, [] { LevelCompleteCommand().execute(); }, "levels"},
    };
    for (const Row& row : table) {
        // The level's engine goes with it (a new level may take the freed place of the old one).
        std::weak_ptr<boltreef::engine::core::Engine> oldEngine = play(row.level).engine;
        row.open();
        ASSERT_TRUE(UI::dialogExists()) << row.after;
        backend.key(KeyCode::SPACE);
        waitForLevel();
        // The level list is looked for first, so the level's number is read only when that screen
        // is not the current one.
        const std::string where = screen<LevelSelectScreen>() != nullptr ? "levels" : "level " + std::to_string(this->level()->levelModel->num);
        EXPECT_EQ(where, row.after);
        EXPECT_TRUE(oldEngine.expired()) << row.after;
        EXPECT_FALSE(UI::dialogExists());
    }
    auto loading = std::make_shared<LoadingDialog>();
    loading->show();
    backend.key(KeyCode::SPACE);
    EXPECT_FALSE(UI::dialogExists()) << "the loading dialog just closes";
}

TEST_F(DialogsTest, ANutThatGetsAwayOpensTheFailDialogAndOneDrawInFiveAsksForAnAdvertisement) {
    launchAndWait();
    int failDialogs = 0;
    // Held in a variable because the same listener is needed to remove it. It refers to
    // failDialogs on this stack frame, so it must not outlive the test.
    boltreef::gui::UIEvents::WindowEvent::Listener2 countFails(
        [&](boltreef::gui::UIEvents&, boltreef::gui::controls::WindowBase* const& window) { failDialogs += dynamic_cast<OurLevelFailDialog*>(window) != nullptr; });
    UI::events().windowAdded().addListener(countFails);
    GameLocation& level = play(2);
    auto nut = nutOf(level);
    ASSERT_NE(nut, nullptr);
    // Moves the nut far down, which the level counts as lost within the next few steps.
    nut->body()->setPosition({150, 1400});
    for (int tick = 0; tick < 10 && !level.failed; ++tick) backend.step();
    ASSERT_TRUE(level.failed);
    // The dialog comes some steps after the failure. The extra steps also show that it opens once
    // and not again on later steps.
    backend.step(30);
    EXPECT_EQ(failDialogs, 1);
    ASSERT_NE(dialog<OurLevelFailDialog>(), nullptr);
    EXPECT_EQ(textOf(*dialog<OurLevelFailDialog>(), "txtLevelNum"), "2");

    // The advertisement follows the fail's one draw.
    for (const double draw : {0.79, 0.8, 0.0, 0.95}) {
        // Each round starts from the dialog left by the one before and replays the level to get a
        // fresh one.
        clickPart(*dialog<OurLevelFailDialog>()->content(), "btnReplay");
        ASSERT_NE(waitForLevel(), nullptr);
        const int shownBefore = ads->shownCount();
        int draws = 0;
        // The comma expression counts the call and then returns the draw, so a second draw for the
        // same failure would be noticed.
        LevelFailCommand([&] { return ++draws, draw; }).execute();
        EXPECT_EQ(draws, 1) << draw;
        EXPECT_EQ(ads->shownCount() - shownBefore, draw >= 0.8 ? 1 : 0) << draw;
        ASSERT_NE(dialog<OurLevelFailDialog>(), nullptr) << draw;
    }
    // One from the lost nut and one from each of the four draws.
    EXPECT_EQ(failDialogs, 5);
    clickPart(*dialog<OurLevelFailDialog>()->content(), "btnLevels");
    EXPECT_NE(screen<LevelSelectScreen>(), nullptr);
    UI::events().windowAdded().removeListener(countFails);
}

TEST_F(DialogsTest, TheQuitQuestionHoldsTheLevelUntilItIsAnswered) {
    launchAndWait();
    GameLocation& level = play(2);
    auto nut = nutOf(level);
    ASSERT_NE(nut, nullptr);
    nut->body()->setPosition({150, 1400});  // gone at the next step, unless the level waits
    backend.key(KeyCode::ESCAPE);
    ASSERT_NE(dialog<QuestionDialog>(), nullptr);
    backend.step(30);
    // The same displacement makes a running level fail within ten steps. Here thirty have passed
    // without a failure, so the question really holds the level.
    ASSERT_FALSE(level.failed);
    ASSERT_NE(dialog<QuestionDialog>(), nullptr) << "nothing opened over the question";
    EXPECT_TRUE(level.paused());

    backend.key(KeyCode::SPACE);  // no: the level goes on, and the nut is lost
    EXPECT_FALSE(level.paused());
    for (int tick = 0; tick < 10 && !level.failed; ++tick) backend.step();
    ASSERT_TRUE(level.failed);
    backend.step(30);
    ASSERT_NE(dialog<OurLevelFailDialog>(), nullptr);

    // Asked over a level that already stopped, the answer leaves it stopped.
    backend.key(KeyCode::ESCAPE);
    ASSERT_NE(dialog<QuestionDialog>(), nullptr);
    backend.key(KeyCode::SPACE);
    // The level was already stopped when the question opened, so closing the question must not
    // start it again. The fail dialog is still there beneath.
    EXPECT_TRUE(level.paused());
    EXPECT_NE(dialog<OurLevelFailDialog>(), nullptr);
}

TEST_F(DialogsTest, TheCompleteDialogShowsTheRunAndLeadsOn) {
    launchAndWait();
    GameLocation* level = &play(2);
    // The results are set directly on the level, so the numbers in the dialog are known without
    // playing.
    level->wayPointsCount = 2;
    level->scorePoints = 20;
    LevelCompleteCommand().execute();
    auto* complete = dialog<OurLevelCompleteDialog>();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(ads->shownCount(), 1) << "every win asks";
    // The clip's frame is the way point count plus one: 2 way points give frame 3, and 3 give
    // frame 4 further down.
    EXPECT_EQ(clipOf(*complete, "mcWaypoints")->currentFrame(), 3);
    EXPECT_EQ(textOf(*complete, "txtLevelScore"), "20");
    // No other level has a score, so the total equals this level's 20.
    EXPECT_EQ(textOf(*complete, "txtTotalScore"), "20");
    EXPECT_EQ(textOf(*complete, "txtLevelNum"), "2");
    EXPECT_FALSE(level->paused()) << "the level plays on behind the dialog";
    wait(600);  // taps reach the dialog once it has grown out
    clickPart(*complete->content(), "btnReplay");
    EXPECT_EQ(waitForLevel()->levelModel->num, 2);

    // The replay made a new level, and the old pointer must not be used any more.
    level = waitForLevel();
    level->wayPointsCount = 3;
    LevelCompleteCommand().execute();
    EXPECT_EQ(clipOf(*dialog<OurLevelCompleteDialog>(), "mcWaypoints")->currentFrame(), 4);
    wait(600);
    clickPart(*dialog<OurLevelCompleteDialog>()->content(), "btnNext");
    EXPECT_EQ(waitForLevel()->levelModel->num, 3);
}

TEST_F(DialogsTest, TheScreenAroundAGrowingCompleteDialogIsDimmedFromTheStart) {
    launchAndWait();
    play(1);
    // The middle of the back button of the screen: opaque and still, whatever the level does.
    auto shade = [this] {
        // Adds up the red, green and blue parts and leaves out alpha, which gives one brightness
        // number from 0 to 765.
        const std::uint32_t pixel = backend.render()->getPixel(30, 22);
        return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
    };
    const std::uint32_t bright = shade();
    LevelCompleteCommand().execute();
    // Five steps are early enough for the dialog still to be growing, while the wait of 600 below
    // lets it finish.
    backend.step(5);
    const std::uint32_t growing = shade();
    wait(600);
    const std::uint32_t grown = shade();
    EXPECT_LT(grown, bright * 0.85) << "dimmed under the dialog";
    // A tolerance of 6 on the sum is about 2 for each colour.
    EXPECT_NEAR(static_cast<double>(growing), static_cast<double>(grown), 6) << "no jump when the circle is done";
}

TEST_F(DialogsTest, TheTenthPerfectLevelBringsTheBronzeMedalSlidingIn) {
    // Nine perfect levels are saved, and winning level 10 with three way points makes the tenth.
    perfectLevels(9);
    launchAndWait();
    GameLocation& level = play(10);
    level.wayPointsCount = 3;
    level.scorePoints = 30;
    // Sounds are compared as a difference from here, so earlier ones do not matter.
    const int medalSounds = played("medal");
    LevelCompleteCommand().execute();
    auto* complete = dialog<OurLevelCompleteDialog>();
    ASSERT_NE(complete, nullptr);
    ASSERT_TRUE(complete->medalView().shown());
    auto medal = clipOf(*complete, "mcMedal");
    EXPECT_EQ(medal->currentFrame(), 3);
    // The clip starts 15 above its final place, so its resting height can be worked out before it
    // moves.
    const double rest = medal->y() + 15;
    EXPECT_EQ(medal->alpha(), 0);
    EXPECT_EQ(played("medal") - medalSounds, 1);
    // The medal waits before it slides. At 480 it has not moved, at 780 it is on its way and
    // partly faded in, and at 1180 it has arrived at full alpha.
    wait(480);
    EXPECT_EQ(medal->y(), rest - 15) << "still waiting";
    wait(300);
    EXPECT_GT(medal->y(), rest - 15);
    EXPECT_LT(medal->y(), rest);
    EXPECT_GT(medal->alpha(), 0);
    wait(400);
    EXPECT_DOUBLE_EQ(medal->y(), rest);
    EXPECT_DOUBLE_EQ(medal->alpha(), 1);
    // This level's 30 is added to the 270 from the nine saved ones.
    EXPECT_EQ(textOf(*complete, "txtTotalScore"), "300");

    // The next win brings no new medal: no view, no sound.
    clickPart(*complete->content(), "btnNext");
    GameLocation& next = *waitForLevel();
    next.wayPointsCount = 3;
    LevelCompleteCommand().execute();
    EXPECT_FALSE(dialog<OurLevelCompleteDialog>()->medalView().shown());
    EXPECT_FALSE(clipOf(*dialog<OurLevelCompleteDialog>(), "mcMedal")->visible());
    // Still the one sound from level 10.
    EXPECT_EQ(played("medal") - medalSounds, 1);
}

TEST_F(DialogsTest, AfterTheLastLevelTheGameCompleteDialogShowsTheMedalHeld) {
    // Twenty perfect levels earn silver. Level 30 is completed without way points being set, so
    // this win is not what brings the medal.
    perfectLevels(20);
    launchAndWait();
    play(30);
    LevelCompleteCommand().execute();
    auto* finish = dialog<GameCompleteDialog>();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(clipOf(*finish, "mcCurrentMedal")->currentFrame(), 2) << "silver";
    EXPECT_TRUE(clipOf(*finish, "mcCurrentMedal")->visible());
    EXPECT_FALSE(finish->content()->getChildByName("mcNoMedal")->visible());
    // The active level moves on to 31 although the last level is 30, so code that uses this number
    // must expect a value past the end.
    EXPECT_EQ(Application::instance().data().activeLevelNum(), 31);
    wait(600);
    clickPart(*finish->content(), "btnMainMenu");
    EXPECT_EQ(UI::currentScreen()->windowName(), "boltreef::game::screens::StartScreen");
}

TEST_F(DialogsTest, WithoutAMedalTheGameCompleteDialogSaysWhatTheFirstOneTakes) {
    launchAndWait();
    play(30);
    LevelCompleteCommand().execute();
    auto* finish = dialog<GameCompleteDialog>();
    ASSERT_NE(finish, nullptr);
    // Nothing was saved as perfect, so both medal clips are hidden and mcNoMedal takes their
    // place.
    EXPECT_FALSE(clipOf(*finish, "mcCurrentMedal")->visible());
    EXPECT_FALSE(clipOf(*finish, "mcMedal")->visible());
    EXPECT_TRUE(finish->content()->getChildByName("mcNoMedal")->visible());
}

TEST_F(DialogsTest, TheCircleEffectsRevealThroughACircleThatReachesTheCorners) {
    launchAndWait();
    auto content = boltreef::platform::utils::DisplayUtil::createRectSprite(700, 525, 0x336699);
    root->addChild(content);
    // The effect puts its picture of the old view next to the content in the same parent, so the
    // content needs a parent before the effect is created.
    backend.stage().addChild(root);
    auto in = boltreef::game::effects::CircleMaskInEffect::create(content);
    in->execute();
    EXPECT_EQ(content->mask(), in->mask());
    EXPECT_EQ(root->getChildIndex(in->picture()), root->getChildIndex(content) - 1) << "the old picture beneath";
    EXPECT_EQ(in->mask()->x(), 350);
    // The circle is centred on the sprite: half of 700 is 350, and half of 525 is 262.5.
    EXPECT_EQ(in->mask()->y(), 262.5);
    EXPECT_EQ(in->radius(), 0);
    wait(250);
    EXPECT_GT(in->radius(), CircleMask::FULL_RADIUS / 2) << "eased out: past half way at half time";
    wait(300);
    EXPECT_FALSE(in->running());
    EXPECT_DOUBLE_EQ(in->radius(), CircleMask::FULL_RADIUS);
    // When it ends, the effect takes its mask and picture away again, so the content is left drawn
    // in full.
    EXPECT_EQ(content->mask(), nullptr);
    EXPECT_EQ(in->picture()->parent(), nullptr);
    EXPECT_EQ(in->mask()->parent(), nullptr);

    auto out = boltreef::game::effects::CircleMaskOutEffect::create(content);
    out->execute();
    // Here the old picture lies above the content and is itself masked. The shrinking circle takes
    // it away and uncovers the content.
    EXPECT_EQ(root->getChildAt(root->numChildren() - 2), out->picture()) << "the old picture on top";
    EXPECT_EQ(out->picture()->mask(), out->mask());
    wait(250);
    // Half the time gives half the radius. The margin of 20 leaves room for the length of a step.
    EXPECT_NEAR(out->radius(), CircleMask::FULL_RADIUS / 2, 20) << "linear";
    wait(300);
    EXPECT_DOUBLE_EQ(out->radius(), 0);
    EXPECT_EQ(out->picture()->parent(), nullptr);
}

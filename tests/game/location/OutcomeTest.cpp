/*
 * Checks how a level ends and what follows: the saved result, the next level opened, the dialog
 * shown and the advertisement requested. Some tests let a nut fall and wait for the physics to
 * decide; others set the level's values and execute the complete or fail command directly. Dialogs
 * and advertisements go to recording objects that the tests read back. These are installed in
 * static places shared by the whole process, so TearDown has to clear them for the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/GameMode.h"
#include "game/location/ActorEntity.h"
#include "game/location/LocationFixture.h"
#include "game/location/commands/LevelCompleteCommand.h"
#include "game/location/commands/LevelFailCommand.h"
#include "game/location/elements/bolt/NutOnBoltState.h"
#include "game/services/AdServiceStandIn.h"
#include "game/services/ChartboostUtil.h"
#include "game/services/LibConsts.h"

using namespace boltreef;
using game::data::AppData;
using game::data::GameMode;
using game::data::LevelInfo;
using game::location::ActorEntity;
using game::location::commands::LevelCompleteCommand;
using game::location::commands::LevelFailCommand;
using game::location::elements::bolt::NutOnBoltState;

namespace {

// Which result dialog the outcome asked for, in order.
struct RecordedDialogs : game::location::commands::IOutcomeDialogs {
    void showLevelComplete() override { shown.push_back("complete"); }
    void showGameComplete() override { shown.push_back("game complete"); }
    void showLevelFail() override { shown.push_back("fail"); }
    std::vector<std::string> shown;
};

class OutcomeTest : public tests::LocationFixture {
protected:
    void SetUp() override {
        // The base comes first because data() reaches into the application that it configures.
        LocationFixture::SetUp();
        data().gameMode = &GameMode::OUR_LEVEL;
        game::services::LibConsts::isChartboostEnabled = true;
        game::services::LibConsts::chartboost_appId = "000000000000000000000000";
        game::services::LibConsts::chartboost_appSignature = "0000000000000000000000000000000000000000";
        game::services::ChartboostUtil::setService(ads);
    }
    void TearDown() override {
        // The commands would otherwise keep the dialogs of a finished test. They also have to work
        // with none installed, as in the test of best scores.
        game::location::commands::LocationCommandBase::installOutcomeDialogs(nullptr);
        game::services::ChartboostUtil::reset();
        game::services::LibConsts::reset();
        // The base goes last, since it destroys the application.
        LocationFixture::TearDown();
    }
    // The shell's dialogs stand-in, installed as start-up installs the real ones.
    std::shared_ptr<RecordedDialogs> installDialogs() {
        // The command base and the test share this object, so the test can read what the commands
        // asked for.
        auto dialogs = std::make_shared<RecordedDialogs>();
        game::location::commands::LocationCommandBase::installOutcomeDialogs(dialogs);
        return dialogs;
    }
    AppData& data() { return game::app::Application::instance().data(); }
    std::shared_ptr<game::services::AdServiceStandIn> ads = std::make_shared<game::services::AdServiceStandIn>();
    // Ticks until the level is won or `limit` ticks have passed.
    void tickUntilCaught(int limit) {
        // A caught tick of 0 means the nut has not been caught. The limit ends the wait when it
        // misses, so callers must check the outcome themselves.
        for (int i = 0; i < limit && GameLocation::current().nutCaughtTick == 0; ++i) tick();
    }
};

}  // namespace

TEST_F(OutcomeTest, TheNutOnTheBoltsSensorWinsAndTheLevelCompletesAfterTheScrewing) {
    auto& location = start("<item id='McBolt' x='350' y='400'/><item id='McPlayer' x='350' y='300'/>");
    // Set by hand before the catch, so the values can be recognised in the saved result.
    location.scorePoints = 20;
    location.wayPointsCount = 2;
    // The nut is the second item, hence index 1, and the bolt is index 0.
    auto nut = actor("McPlayer1");
    tickUntilCaught(60);
    ASSERT_NE(location.nutCaughtTick, 0u);
    EXPECT_TRUE(nut->isDisposed());
    auto bolt = actor("McBolt0");
    // On the catch the nut is removed and the bolt takes over, with a new state and the screwing
    // animation as its renderer.
    ASSERT_NE(std::dynamic_pointer_cast<NutOnBoltState>(bolt->state()), nullptr);
    auto screwing = std::dynamic_pointer_cast<engine::rendering::BitmapClipRenderer>(bolt->renderer());
    ASSERT_NE(screwing, nullptr);
    EXPECT_EQ(bolt->renderer()->content()->x(), 350);
    // One frame per tick to the last, then the result one tick later.
    tick(screwing->totalFrames());
    EXPECT_FALSE(location.completed);
    tick();
    EXPECT_TRUE(location.completed);
    // Winning leaves the level running, unlike failing.
    EXPECT_FALSE(location.paused());
    // The fixture's level is number 1, so completing it opens level 2.
    EXPECT_EQ(data().activeLevelNum(), 2);
    EXPECT_EQ(data().getLevelInfo(1).score, 20);
    EXPECT_EQ(data().getLevelInfo(1).wayPointCount, 2);
}

TEST_F(OutcomeTest, ANutThatGrazesTheBoltsHeadDoesNotWin) {
    auto& location = start("<item id='McBolt' x='350' y='400'/><item id='McPlayer' x='392' y='300'/>");
    auto nut = actor("McPlayer1");
    // A nut that misses uses up all 90 ticks, which leaves time for the fall and for rolling off.
    tickUntilCaught(90);
    EXPECT_EQ(location.nutCaughtTick, 0u);
    // It hit the head's corner and rolled off outward.
    EXPECT_GT(nut->position()->x, 395);
}

TEST_F(OutcomeTest, BestScoreAndWayPointsAreKeptEachOnItsOwn) {
    struct Case {
        int savedScore, savedWayPoints, runScore, runWayPoints, expectScore, expectWayPoints;
    };
    const Case cases[] = {{30, 2, 20, 1, 30, 2}, {30, 2, 40, 3, 40, 3}, {30, 1, 20, 3, 30, 3}, {0, 0, 10, 1, 10, 1}};
    auto& location = build("");
    // Results are stored by level number, so this must match the LevelInfo saved below.
    location.levelModel->num = 7;
    for (const Case& c : cases) {
        LevelInfo saved(7);
        saved.score = c.savedScore;
        saved.wayPointCount = c.savedWayPoints;
        // Each case overwrites the result left by the one before.
        data().saveLevelInfo(saved);
        location.scorePoints = c.runScore;
        location.wayPointsCount = c.runWayPoints;
        LevelCompleteCommand().execute();
        // Score and way points are compared separately. Saved 30 and 1 with a run of 20 and 3
        // gives 30 and 3, a pair that neither result had.
        EXPECT_EQ(data().getLevelInfo(7).score, c.expectScore);
        EXPECT_EQ(data().getLevelInfo(7).wayPointCount, c.expectWayPoints);
    }
}

TEST_F(OutcomeTest, CompletingOpensTheNextLevelOnlyFromTheFrontierAndShowsOneResultWithOneAdvertisement) {
    const auto dialogs = installDialogs();
    // Each case gives the level played, the active level before and after, and the dialog.
    // Replaying 5 while 9 is active changes nothing, finishing 9 opens 10, and level 30 ends the
    // game but still moves the number to 31.
    const std::tuple<int, int, int, const char*> cases[] = {{5, 9, 9, "complete"}, {9, 9, 10, "complete"}, {30, 30, 31, "game complete"}};
    for (const auto& [level, active, expected, dialog] : cases) {
        dialogs->shown.clear();
        // The service counts over the whole test, so each case looks at the difference.
        const int shownBefore = ads->shownCount();
        auto& location = build("");
        location.levelModel->num = level;
        data().setActiveLevelNum(active);
        LevelCompleteCommand().execute();
        EXPECT_EQ(data().activeLevelNum(), expected) << level;
        EXPECT_EQ(dialogs->shown, std::vector<std::string>{dialog}) << level;
        EXPECT_EQ(ads->shownCount() - shownBefore, 1) << level;
        // The next pass builds a new level, which throws while this one exists.
        GameLocation::disposeInstance();
    }
    EXPECT_TRUE(logged("Game completed - level 30"));
}

TEST_F(OutcomeTest, AUserLevelKeepsNoResultAndOpensNoDialog) {
    const auto dialogs = installDialogs();
    // Replaces the mode chosen in SetUp, under which both results and dialogs would appear.
    data().gameMode = &GameMode::USER_LEVEL;
    auto& location = start("");
    location.scorePoints = 30;
    LevelCompleteCommand().execute();
    EXPECT_TRUE(location.completed);
    EXPECT_EQ(data().getLevelInfo(1).score, 0);
    // Level 1 was the active one, so in the other mode this completion would have opened level 2.
    EXPECT_EQ(data().activeLevelNum(), 1);
    // A draw of 0.9 is high enough for an advertisement elsewhere, so the zero count below is due
    // to the mode and not to chance.
    LevelFailCommand([] { return 0.9; }).execute();
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(ads->shownCount(), 0);
}

TEST_F(OutcomeTest, FailingPausesTheLevelShowsTheFailDialogAndAsksForAnAdvertisementOnOneDrawInFive) {
    const auto dialogs = installDialogs();
    // The values sit just below the limit, exactly on it, and near both ends. Draws from 0.8
    // upwards ask for an advertisement, one fifth of the range from 0 to 1.
    for (double draw : {0.79, 0.8, 0.0, 0.95}) {
        dialogs->shown.clear();
        const int shownBefore = ads->shownCount();
        auto& location = start("");
        int draws = 0;
        // Counts the call and then returns the fixed draw, so the test also sees that chance is
        // consulted exactly once per failure.
        LevelFailCommand([&] { return ++draws, draw; }).execute();
        EXPECT_TRUE(location.failed);
        EXPECT_TRUE(location.paused());
        EXPECT_FALSE(location.content->mouseChildren());
        EXPECT_EQ(dialogs->shown, std::vector<std::string>{"fail"}) << draw;
        EXPECT_EQ(draws, 1) << draw;
        EXPECT_EQ(ads->shownCount() - shownBefore, draw >= 0.8 ? 1 : 0) << draw;
        GameLocation::disposeInstance();
    }
    EXPECT_TRUE(logged("Level failed - level 1"));
}

TEST_F(OutcomeTest, TheNutLeavingThePlayAreaFailsTheLevel) {
    // The nut starts close to the lower edge with nothing beneath it, so it soon falls out.
    auto& location = start("<item id='McPlayer' x='350' y='500'/>");
    for (int i = 0; i < 30 && !location.failed; ++i) tick();
    EXPECT_TRUE(location.failed);
    EXPECT_TRUE(location.paused());
    // The nut itself has also been removed from the level.
    EXPECT_EQ(actor("McPlayer0"), nullptr);
}

TEST_F(OutcomeTest, AReplayEndsPausedFourSecondsAfterTheScrewingWithoutAResult) {
    auto& location = start("<item id='McBolt' x='350' y='400'/><item id='McPlayer' x='350' y='300'/>");
    // The walkthrough is empty, so nothing is replayed and the nut simply falls, but the level
    // still counts as a replay.
    pugi::xml_document none;
    location.playWalkthrough(none.append_child("walkthrough"));
    tickUntilCaught(60);
    auto screwing = std::dynamic_pointer_cast<engine::rendering::BitmapClipRenderer>(actor("McBolt0")->renderer());
    ASSERT_NE(screwing, nullptr);
    // Four seconds are 120 ticks at 30 a second. After the animation's own frames, 119 more must
    // leave the level running, and the next one pauses it.
    tick(screwing->totalFrames() + 119);
    EXPECT_FALSE(location.paused());
    tick();
    EXPECT_TRUE(location.paused());
    // The bolt caught the nut as in a win, yet a replay neither completes the level nor saves a
    // score.
    EXPECT_FALSE(location.completed);
    EXPECT_EQ(data().getLevelInfo(1).score, 0);
}

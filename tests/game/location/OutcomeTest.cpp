#include <gtest/gtest.h>

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/GameMode.h"
#include "game/location/ActorEntity.h"
#include "game/location/LocationFixture.h"
#include "game/location/commands/LevelCompleteCommand.h"
#include "game/location/commands/LevelFailCommand.h"
#include "game/location/elements/bolt/NutOnBoltState.h"

using namespace boltreef;
using game::data::AppData;
using game::data::GameMode;
using game::data::LevelInfo;
using game::location::ActorEntity;
using game::location::commands::LevelCompleteCommand;
using game::location::commands::LevelFailCommand;
using game::location::elements::bolt::NutOnBoltState;

namespace {

class OutcomeTest : public tests::LocationFixture {
protected:
    void SetUp() override {
        LocationFixture::SetUp();
        data().gameMode = &GameMode::OUR_LEVEL;
    }
    AppData& data() { return game::app::Application::instance().data(); }
    // Ticks until the level is won or `limit` ticks have passed.
    void tickUntilCaught(int limit) {
        for (int i = 0; i < limit && GameLocation::current().nutCaughtTick == 0; ++i) tick();
    }
};

}  // namespace

TEST_F(OutcomeTest, TheNutOnTheBoltsSensorWinsAndTheLevelCompletesAfterTheScrewing) {
    auto& location = start("<item id='McBolt' x='350' y='400'/><item id='McPlayer' x='350' y='300'/>");
    location.scorePoints = 20;
    location.wayPointsCount = 2;
    auto nut = actor("McPlayer1");
    tickUntilCaught(60);
    ASSERT_NE(location.nutCaughtTick, 0u);
    EXPECT_TRUE(nut->isDisposed());
    auto bolt = actor("McBolt0");
    ASSERT_NE(std::dynamic_pointer_cast<NutOnBoltState>(bolt->state()), nullptr);
    auto screwing = std::dynamic_pointer_cast<engine::rendering::BitmapClipRenderer>(bolt->renderer());
    ASSERT_NE(screwing, nullptr);
    EXPECT_EQ(bolt->renderer()->content()->x(), 350);
    // One frame per tick to the last, then the result one tick later.
    tick(screwing->totalFrames());
    EXPECT_FALSE(location.completed);
    tick();
    EXPECT_TRUE(location.completed);
    EXPECT_FALSE(location.paused());
    EXPECT_EQ(data().activeLevelNum(), 2);
    EXPECT_EQ(data().getLevelInfo(1).score, 20);
    EXPECT_EQ(data().getLevelInfo(1).wayPointCount, 2);
}

TEST_F(OutcomeTest, ANutThatGrazesTheBoltsHeadDoesNotWin) {
    auto& location = start("<item id='McBolt' x='350' y='400'/><item id='McPlayer' x='392' y='300'/>");
    auto nut = actor("McPlayer1");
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
    location.levelModel->num = 7;
    for (const Case& c : cases) {
        LevelInfo saved(7);
        saved.score = c.savedScore;
        saved.wayPointCount = c.savedWayPoints;
        data().saveLevelInfo(saved);
        location.scorePoints = c.runScore;
        location.wayPointsCount = c.runWayPoints;
        LevelCompleteCommand().execute();
        EXPECT_EQ(data().getLevelInfo(7).score, c.expectScore);
        EXPECT_EQ(data().getLevelInfo(7).wayPointCount, c.expectWayPoints);
    }
}

TEST_F(OutcomeTest, CompletingOpensTheNextLevelOnlyFromTheFrontier) {
    const std::tuple<int, int, int> cases[] = {{5, 9, 9}, {9, 9, 10}, {30, 30, 31}};
    for (const auto& [level, active, expected] : cases) {
        auto& location = build("");
        location.levelModel->num = level;
        data().setActiveLevelNum(active);
        LevelCompleteCommand().execute();
        EXPECT_EQ(data().activeLevelNum(), expected) << level;
        GameLocation::disposeInstance();
    }
    EXPECT_TRUE(logged("Game completed - level 30"));
}

TEST_F(OutcomeTest, AUserLevelKeepsNoResult) {
    data().gameMode = &GameMode::USER_LEVEL;
    auto& location = build("");
    location.scorePoints = 30;
    LevelCompleteCommand().execute();
    EXPECT_TRUE(location.completed);
    EXPECT_EQ(data().getLevelInfo(1).score, 0);
    EXPECT_EQ(data().activeLevelNum(), 1);
}

TEST_F(OutcomeTest, FailingPausesTheLevelAndAsksForAnAdvertisementOneTimeInFive) {
    for (double draw : {0.79, 0.8}) {
        log->lines.clear();
        auto& location = start("");
        int failEvents = 0;
        location.failEvent().addListener(common::events::Callback<>([&] { ++failEvents; }));
        LevelFailCommand([draw] { return draw; }).execute();
        EXPECT_TRUE(location.failed);
        EXPECT_TRUE(location.paused());
        EXPECT_FALSE(location.content->mouseChildren());
        EXPECT_EQ(failEvents, 1);
        EXPECT_TRUE(logged("Level failed - level 1"));
        EXPECT_EQ(logged("advertisement"), draw >= 0.8);
        GameLocation::disposeInstance();
    }
}

TEST_F(OutcomeTest, TheNutLeavingThePlayAreaFailsTheLevel) {
    auto& location = start("<item id='McPlayer' x='350' y='500'/>");
    for (int i = 0; i < 30 && !location.failed; ++i) tick();
    EXPECT_TRUE(location.failed);
    EXPECT_TRUE(location.paused());
    EXPECT_EQ(actor("McPlayer0"), nullptr);
}

TEST_F(OutcomeTest, AReplayEndsPausedFourSecondsAfterTheScrewingWithoutAResult) {
    auto& location = start("<item id='McBolt' x='350' y='400'/><item id='McPlayer' x='350' y='300'/>");
    pugi::xml_document none;
    location.playWalkthrough(none.append_child("walkthrough"));
    tickUntilCaught(60);
    auto screwing = std::dynamic_pointer_cast<engine::rendering::BitmapClipRenderer>(actor("McBolt0")->renderer());
    ASSERT_NE(screwing, nullptr);
    tick(screwing->totalFrames() + 119);
    EXPECT_FALSE(location.paused());
    tick();
    EXPECT_TRUE(location.paused());
    EXPECT_FALSE(location.completed);
    EXPECT_EQ(data().getLevelInfo(1).score, 0);
}

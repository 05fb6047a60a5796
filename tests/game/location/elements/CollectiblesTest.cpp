/*
 * Lets pieces sink onto collectibles in small levels written as item strings, then checks the
 * counters, sounds and score label that follow. Each test starts its own level, moves it on with
 * ticks alone and reads the result from the location, the sound log or the engine's components.
 * The nut is placed above what it should meet, since y grows downwards and no test gives it a
 * push.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/location/ActorEntity.h"
#include "game/location/LocationFixture.h"
#include "game/location/elements/waypoints/PointsRenderer.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/TextField.h"

using namespace boltreef;
using game::location::ActorEntity;
using game::location::elements::waypoints::PointsRenderer;

namespace {

class CollectiblesTest : public tests::LocationFixture {
protected:
    // Counts over the whole start log rather than since the last tick, so the tests ask once,
    // after all their ticks.
    int soundsPlayed(const std::string& name) const {
        const auto& started = sounds->startLog();
        return static_cast<int>(std::count(started.begin(), started.end(), name));
    }
    std::vector<std::shared_ptr<PointsRenderer>> labels() {
        return GameLocation::current().engine->getComponentsByType<PointsRenderer>();
    }
};

}  // namespace

TEST_F(CollectiblesTest, ThreeBonusesOnTheNutsWayGiveThreeWayPointsAndThirty) {
    auto& location = start("<item id='McPlayer' x='300' y='100'/><item id='McBonus' x='300' y='180'/>"
                           "<item id='McBonus' x='300' y='260'/><item id='McBonus' x='300' y='340'/>");
    tick(40);
    EXPECT_EQ(location.wayPointsCount, 3);
    EXPECT_EQ(location.scorePoints, 30);
    EXPECT_EQ(soundsPlayed("collect_star"), 3);
}

TEST_F(CollectiblesTest, AWayPointAndABonusAreTwoWayPoints) {
    auto& location = start("<item id='McPlayer' x='300' y='100'/><item id='McWayPoint' x='300' y='180'/>"
                           "<item id='McBonus' x='300' y='260'/>");
    tick(30);
    EXPECT_EQ(location.wayPointsCount, 2);
    EXPECT_EQ(location.scorePoints, 20);
}

TEST_F(CollectiblesTest, TwoWayPointsAtOnceChimeOnceAndTwoBonusesAtOnceTwice) {
    // Each nut sinks midway between two collectibles 12 pixels to either side, so it reaches both
    // together. The way point pair shares one chime, while each bonus plays its own.
    auto& location = start("<item id='McPlayer' x='200' y='100'/><item id='McWayPoint' x='188' y='170'/>"
                           "<item id='McWayPoint' x='212' y='170'/><item id='McPlayer' x='500' y='100'/>"
                           "<item id='McBonus' x='488' y='170'/><item id='McBonus' x='512' y='170'/>");
    tick(20);
    EXPECT_EQ(location.wayPointsCount, 4);
    EXPECT_EQ(soundsPlayed("nut_takes_bonus"), 1);
    EXPECT_EQ(soundsPlayed("collect_star"), 2);
}

TEST_F(CollectiblesTest, OnlyTheNutTakesACollectible) {
    auto& location = start("<item id='McBox1' x='300' y='100'/><item id='McBonus' x='300' y='180'/>");
    tick(30);
    EXPECT_EQ(location.wayPointsCount, 0);
    // An item's name is its id plus its place in the level string, counted from 0: the box is
    // number 0, so the bonus is McBonus1.
    EXPECT_NE(location.engine->getComponentByName("McBonus1"), nullptr);
}

TEST_F(CollectiblesTest, TheLabelReadsPlusTenFadesInRisesAndLeaves) {
    // The stone keeps the nut in play, so the level does not stop.
    auto& location = start("<item id='McPlayer' x='300' y='100'/><item id='McBonus' x='300' y='170'/>"
                           "<item id='McStone1' x='300' y='300'/>");
    while (labels().empty()) tick();
    // Copying the shared pointer keeps the renderer alive after the engine lets it go, so
    // isDisposed can still be asked below.
    auto label = labels().front();
    auto& picture = static_cast<platform::display::DisplayContainer&>(*label->content());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::display::TextField>(picture.getChildByName("txtPoints"))->text(), "+10");
    EXPECT_EQ(label->layer(), location.foreLayer);
    EXPECT_EQ(picture.alpha(), 0);
    const double startY = picture.y();
    tick(5);  // 120 ms of fade-in, counted from the tick after it joined
    EXPECT_EQ(picture.alpha(), 1);
    EXPECT_LT(picture.y(), startY);
    // Starts at 5 for the fade-in ticks already spent. The limit of 60 ends the loop if the label
    // never leaves, and the upper bound below then fails.
    int ticks = 5;
    while (!label->isDisposed() && ticks < 60) {
        tick();
        ++ticks;

    }
    // 1120 ms is 33.6 ticks; each tween of the chain starts on the tick after the one before.
    EXPECT_GE(ticks, 34);
    EXPECT_LE(ticks, 38);
    EXPECT_TRUE(label->isDisposed());
    EXPECT_EQ(picture.parent(), nullptr);
}

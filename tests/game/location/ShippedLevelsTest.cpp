// The contract of every playable level: its walkthrough wins with all three way points, and the
// level left alone is not won (it needs the player).
#include <gtest/gtest.h>

#include "game/data/GameMode.h"
#include "game/location/LevelSession.h"
#include "game/location/LocationFixture.h"
#include "game/location/ShippedLevels.h"

using namespace boltreef;
using game::location::LevelSession;

namespace {

// Caps the loop in play() so a level that never finishes still ends the test; at 0.05 simulated
// seconds a tick this is 90 seconds.
constexpr int TICKS = 1800;

class ShippedLevelsTest : public tests::LocationFixture, public ::testing::WithParamInterface<int> {
protected:
    // The game mode is set before the session is built and started. With replay false an empty
    // pugi::xml_node is passed, so the level runs with no recorded actions.
    LevelSession::Outcome play(bool replay) {
        auto level = game::app::Application::instance().data().levelRepo().getLevel(GetParam());
        game::app::Application::instance().data().gameMode = &game::data::GameMode::OUR_LEVEL;
        LevelSession session(level);
        auto& location = session.start(replay ? level->walkthrough() : pugi::xml_node());
        while (!session.finished() && location.engine->currentTick() < TICKS) tick();
        // Reached either because the session finished or because the cap was hit, so the state may
        // be an undecided one; the winning test then fails on it.
        return session.outcome();
    }
};

}  // namespace

TEST_P(ShippedLevelsTest, TheWalkthroughWinsWithAllThreeWayPoints) {
    const LevelSession::Outcome outcome = play(true);
    EXPECT_EQ(outcome.state, LevelSession::State::WON) << outcome.describe();
    EXPECT_EQ(outcome.wayPoints, 3) << outcome.describe();
    // A level could still be won with one of its records left out, so the log is checked
    // separately from the outcome.
    EXPECT_FALSE(logged("skipped")) << "a walkthrough record did not play";
}

TEST_P(ShippedLevelsTest, LeftAloneItIsNotWon) {
    const LevelSession::Outcome outcome = play(false);
    // Losing and still being undecided at the cap both pass; winning is the sole failure.
    EXPECT_NE(outcome.state, LevelSession::State::WON) << outcome.describe();
}

// Test names end in the parameter itself, so level 12 shows up with the suffix /12 instead of its
// position in the list.
INSTANTIATE_TEST_SUITE_P(Level, ShippedLevelsTest, ::testing::ValuesIn(game::location::ShippedLevels::withWalkthrough()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });
// GoogleTest reports a parameterized suite without instances as a failure; this permits an empty
// list of levels.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedLevelsTest);

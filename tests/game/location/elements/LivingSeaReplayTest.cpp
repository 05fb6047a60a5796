// The fish and the air bubbles are decoration: whatever their random generators draw, a replayed
// walkthrough moves every body exactly as before.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/utils/Random.h"
#include "engine/core/Engine.h"
#include "game/data/GameMode.h"
#include "game/location/LevelSession.h"
#include "game/location/LocationFixture.h"
#include "physics/PhysicsBody.h"
#include "platform/display/Stage.h"

using namespace boltreef;
using game::location::ActorEntity;
using game::location::LevelSession;

namespace {

// Plays a level's stored walkthrough under a chosen seed and notes the state after each tick, so
// that two runs can be compared number by number.
class LivingSeaReplayTest : public tests::LocationFixture {
protected:
    struct Run {
        // Six numbers per body and tick, in the order of the engine's children.
        std::vector<double> bodies;  // every body's pose and speed after every tick
        std::vector<double> fish;    // where the fish were
        LevelSession::Outcome outcome;
    };

    // Replays level `number` with the sea seeded by `seed`, pressing the open sea now and then.
    Run replay(int number, std::uint64_t seed) {
        // Seeding comes before the session starts, so that whatever the level draws while it is
        // being set up depends on the seed too.
        common::utils::Random::shared().seed(seed);
        auto level = game::app::Application::instance().data().levelRepo().getLevel(number);
        auto stage = std::make_shared<platform::display::Stage>();
        LevelSession session(level, stage);
        auto& location = session.start(level->walkthrough());
        Run run;
        // The cap at tick 600 ends a run whose session does not finish by itself.
        while (!session.finished() && location.engine->currentTick() < 600) {
            // Presses fall on ticks divisible by 40 in both runs, so they cannot account for a
            // difference between them.
            if (location.engine->currentTick() % 40 == 0) stage->pointerDown(20, 20);
            tick();
            for (auto* child = location.engine->firstChild(); child != nullptr; child = child->nextSibling()) {
                auto* actor = dynamic_cast<ActorEntity*>(child);
                if (actor == nullptr) continue;
                if (actor->body() && actor->body()->boxBody() != nullptr) {
                    const auto& body = *actor->body();
                    const auto& velocity = body.linearVelocity();
                    run.bodies.insert(run.bodies.end(), {actor->position()->x, actor->position()->y, actor->rotation()->value,
                                                         velocity.x, velocity.y, body.angularVelocity()});
                } else if (actor->name() == "fish") {
                    run.fish.insert(run.fish.end(), {actor->position()->x, actor->position()->y});
                }
            }
        }
        run.outcome = session.outcome();
        stage->removeChildren();
        return run;
    }
};

}  // namespace

TEST_F(LivingSeaReplayTest, TwoDecorativeSeedsGiveBitIdenticalBodiesAndTheSameResult) {
    game::app::Application::instance().data().gameMode = &game::data::GameMode::OUR_LEVEL;
    for (int number : {12, 14}) {
        SCOPED_TRACE(number);
        const Run first = replay(number, 1);
        const Run second = replay(number, 2);
        EXPECT_EQ(first.outcome.describe(), second.outcome.describe());
        // The comparison below reads the first run's length from both arrays, so unequal sizes
        // must stop the test here.
        ASSERT_EQ(first.bodies.size(), second.bodies.size());
        // Comparing bytes is stricter than comparing values: even 0.0 and -0.0 would count as
        // different.
        EXPECT_EQ(std::memcmp(first.bodies.data(), second.bodies.data(), first.bodies.size() * sizeof(double)), 0);
        // Without this check the test would also pass if the seed had no effect on the fish at
        // all.
        EXPECT_NE(first.fish, second.fish) << "the seeds do change the sea";
    }
}

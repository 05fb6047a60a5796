/*
 * Checks how the school is sized and how a fish flees, follows, picks targets, breathes and beats
 * its tail. The fixture starts an empty level for each test, which already holds a school, and the
 * tests take fish from it by index. Most of them set a fish's position and course by hand and call
 * its methods directly, so no engine tick interferes; the swimming test alone lets the engine run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/rendering/SpriteRenderer.h"
#include "game/location/LocationFixture.h"
#include "game/location/elements/fish/FishController.h"
#include "game/location/elements/fish/FishIdleState.h"
#include "game/location/elements/fish/FishRenderer.h"
#include "motion/easing/Linear.h"

using namespace boltreef;
using game::location::elements::fish::FishController;
using game::location::elements::fish::FishIdleState;

namespace {

class FishTest : public tests::LocationFixture {
protected:
    void SetUp() override {
        LocationFixture::SetUp();
        start("");
    }
    static FishController& school() { return *GameLocation::current().engine->getComponentByType<FishController>(); }
    static FishIdleState& fish(int index) { return *school().school().at(index); }
    // Writes only the coordinates. Course and heading stay as they were, so a test that depends on
    // them sets them as well.
    static void place(FishIdleState& state, double x, double y) {
        auto& at = *state.entity().position();
        at.x = x;
        at.y = y;
    }
    // Returns the point by value, so a reading taken earlier stays put while the fish swims on.
    static common::geometry::Vector2 where(const FishIdleState& state) { return state.entity().position()->toPoint(); }
};

}  // namespace

TEST_F(FishTest, TheSchoolCountsTheWholeNumbersBelowFourPlusFourTimesItsDraw) {
    // A draw of 0.6 gives 4 + 4 * 0.6 = 6.4, and the whole numbers below that are 0 to 6, seven
    // fish. A draw of 0.25 gives exactly 5, which is not below itself, so 0 to 4 make five.
    const std::pair<double, int> cases[] = {{0.6, 7}, {0.3, 6}, {0.0, 4}, {0.999, 8}, {0.25, 5}};
    for (const auto& [random, count] : cases) EXPECT_EQ(FishController::fishCount(random), count) << random;
    const int swimming = static_cast<int>(school().school().size());
    EXPECT_GE(swimming, 5);
    EXPECT_LE(swimming, 8);
    for (const FishIdleState* state : school().school()) {
        auto renderer = std::dynamic_pointer_cast<game::location::elements::fish::FishRenderer>(state->entity().renderer());
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->tail().totalFrames(), 24) << "a frame for each step of the tail's beat";
        EXPECT_EQ(renderer->layer(), GameLocation::current().backLayer) << "behind the pieces";
        EXPECT_EQ(state->entity().body(), nullptr);
    }
}

TEST_F(FishTest, APressWithinAboutNinetyFivePixelsMakesAFishFleeAwayFromIt) {
    FishIdleState& near = fish(0);
    place(near, 350, 260);
    near.onPressAt({440, 260});  // 90 away, to its right
    EXPECT_TRUE(near.isEscaping());
    EXPECT_LT(near.targetPoint().x, 350 - 40) << "off to the left, away from the press";
    EXPECT_DOUBLE_EQ(near.startMoveVelocity(), near.escapeVelocity());

    FishIdleState& far = fish(1);
    // Same spot as the first fish, so the distance of the press, 100 instead of 90, makes the
    // difference.
    place(far, 350, 260);
    far.onPressAt({450, 260});  // 100 away
    EXPECT_FALSE(far.isEscaping());
}

TEST_F(FishTest, AFishFollowsTheCourseOfANeighbourDartingPastWithinAHundredPixels) {
    FishIdleState& passer = fish(0);
    FishIdleState& follower = fish(1);
    // This parks the passer and the follower too, so it has to come before they are placed. The
    // parking spot is about 419 pixels from the follower, far beyond the hundred that count.
    for (FishIdleState* other : school().school()) place(*other, 650, 40);  // the rest keep away
    place(passer, 340, 260);
    passer.moveTo({540, 260}, 5, &motion::easing::Linear::easeNone);
    // The current velocity of 4 differs from the start velocity of 5, so the last check shows
    // which one the follower took over.
    passer.setCurrentVelocity(4);
    place(follower, 300, 270);
    // Its own course leads straight down, so a target 200 pixels to the right can only come from
    // the passer, which is about 41 pixels away.
    follower.moveTo({300, 400}, 1, &motion::easing::Linear::easeNone);
    follower.step();
    ASSERT_TRUE(follower.isEscaping());
    // The passer's remaining 200 pixels along its own heading, at the passer's start velocity.
    const auto from = where(follower);
    EXPECT_NEAR(follower.targetPoint().x - from.x, 200, 1e-6);
    EXPECT_NEAR(follower.targetPoint().y - from.y, 0, 1e-6);
    EXPECT_DOUBLE_EQ(follower.startMoveVelocity(), 5);
}

TEST_F(FishTest, NoTargetEverLiesOutsideTheSwimBoundsWhereverTheFishIs) {
    FishIdleState& state = fish(0);
    const std::pair<double, double> starts[] = {{745, 300}, {-45, 300}, {350, -45}, {350, 570}, {745, 570}, {-45, -45}};
    for (const auto& [x, y] : starts) {
        for (bool right : {true, false}) {
            // Six starts, two headings and 200 rounds make 2400 targets of each kind.
            for (int i = 0; i < 200; ++i) {
                place(state, x, y);
                state.setHeadingRight(right);
                const auto target = state.nextWayPoint();
                ASSERT_TRUE(FishIdleState::insideSwimBounds(target)) << x << "," << y << " -> " << target.x << "," << target.y;
                place(state, x, y);
                // The press lies below and to the right, which drives the fish up and left. From
                // (-45, -45) only 5 pixels remain to the bounds that way.
                const auto escape = state.escapePoint({x + 20, y + 20});
                ASSERT_TRUE(FishIdleState::insideSwimBounds(escape));
            }
        }
    }
    // The lower edge at -50 belongs to the bounds, the right edge at 750 does not.
    EXPECT_TRUE(FishIdleState::insideSwimBounds({-50, -50}));
    EXPECT_FALSE(FishIdleState::insideSwimBounds({750, 300}));
}

TEST_F(FishTest, AFishBreathesOutHalfItsWidthAheadOfItWhicheverWayItFaces) {
    FishIdleState& state = fish(0);
    place(state, 350, 260);
    state.moveTo({200, 260}, 1, &motion::easing::Linear::easeNone);
    const auto& picture = state.entity().renderer()->content();
    ASSERT_LT(picture->scaleX(), 0) << "facing left";
    // The scale is negative while the fish faces left, so the minus sign turns it into a positive
    // factor for the width.
    const double halfWidth = picture->getBounds(nullptr).width * -picture->scaleX() / 2;
    EXPECT_NEAR(state.mouth().x, 350 - halfWidth, 1e-9);
    EXPECT_NEAR(state.mouth().y, 260, 1e-9);
    // The new course turns the fish without moving it, so the mouth is still measured from 350.
    state.moveTo({500, 260}, 1, &motion::easing::Linear::easeNone);
    EXPECT_GT(picture->scaleX(), 0);
    EXPECT_NEAR(state.mouth().x, 350 + halfWidth, 1e-9);
}

TEST_F(FishTest, FishSwimOnAndBeatTheirTailsFasterWhenTheyGoFaster) {
    FishIdleState& state = fish(0);
    const auto before = where(state);
    tick(30);
    const auto after = where(state);
    EXPECT_GT(std::hypot(after.x - before.x, after.y - before.y), 5);
    EXPECT_GT(state.animationSpeed(), FishIdleState::STILL_ANIMATION_SPEED);
    // At a velocity of 5, for example, the speed is 2 + 0.5 * 3 = 3.5.
    EXPECT_NEAR(state.animationSpeed(), 2 + state.currentVelocity() / 10 * 3, 1e-12);
}

// The cannon: loading, aiming (pointer and replay), the trajectory line against the real flight, and
// a recorded shot replayed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/elements/StagedLevelFixture.h"
#include "game/location/elements/cannon/CannonData.h"
#include "game/location/elements/cannon/CannonFireAction.h"
#include "game/location/elements/cannon/CannonFireState.h"
#include "game/location/elements/cannon/CannonIdleState.h"
#include "game/location/elements/cannon/CannonReadyState.h"
#include "game/location/elements/cannon/PathRenderer.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "game/location/walkthrough/UpdateCannonAction.h"
#include "physics/PhysicsBody.h"
#include "platform/display/PolylineShape.h"
#include "platform/display/Stage.h"

using namespace boltreef;
using common::geometry::Vector2;
using game::location::elements::cannon::CannonFireAction;
using game::location::elements::cannon::CannonFireState;
using game::location::elements::cannon::CannonIdleState;
using game::location::elements::cannon::CannonReadyState;

namespace {

// A cannon at (350, 400) pointing up, and a ball that drops into its mouth.
constexpr const char* LOADED = "<item id='McCannon' x='350' y='400'/><item id='McBall1' x='350' y='300'/>";

// Works on levels put on a stage, so that pointer events reach the cannon as they do in play.
class CannonTest : public tests::StagedLevelFixture {
protected:
    // Null unless the cannon is in its ready state. Ask again after ticking, since firing replaces
    // the state and leaves an old pointer dangling.
    static CannonReadyState* ready(const std::string& cannon = "McCannon0") {
        return dynamic_cast<CannonReadyState*>(actor(cannon)->state().get());
    }
    // Ticks until the cannon holds its load and aims.
    CannonReadyState& loadCannon(const std::string& cannon = "McCannon0") {
        // The ready state is entered while the shell is still dropping in, so isSetUp() is awaited
        // too, for at most 60 ticks.
        for (int i = 0; i < 60 && !(ready(cannon) && ready(cannon)->isSetUp()); ++i) tick();
        // GoogleTest's ASSERT macros need a function returning void, so a failed load is reported
        // by throwing, which ends the test as failed.
        if (ready(cannon) == nullptr || !ready(cannon)->isSetUp()) throw std::runtime_error("the cannon did not load");
        return *ready(cannon);
    }
};

}  // namespace

TEST_F(CannonTest, TheBarrelTurnsTowardsTheAimWithinFiftyFourDegreesAndThePowerFollowsTheDistance) {
    constexpr double PI = std::numbers::pi;
    // deviation is the angle from the cannon's rest position in radians, positive clockwise.
    struct Aim {
        double restRotation;
        Vector2 offset;
        double deviation;
    };
    // The limit of 54 degrees is 0.3 PI. The fourth aim lies about 107 degrees to the left and is
    // held at -54. In the last one the cannon rests pointing right, so an aim 10 pixels lower at a
    // distance of 100 is a turn of atan2(10, 100), about 0.1.
    const Aim aims[] = {
        {0, {0, -100}, 0},                                          // straight ahead
        {0, {100 * std::sin(0.3 * PI), -100 * std::cos(0.3 * PI)}, 0.3 * PI},  // exactly 54 degrees
        {0, {100, 0}, CannonReadyState::MAX_DEVIATION},             // 90 degrees: held at 54
        {0, {-100, 30}, -CannonReadyState::MAX_DEVIATION},          // behind on the left
        {PI / 2, {100, 10}, std::atan2(10, 100)},                   // a cannon lying on its side
    };
    for (const Aim& aim : aims) {
        EXPECT_NEAR(CannonReadyState::deviationTowards(aim.restRotation, aim.offset), aim.deviation, 1e-12)
            << aim.offset.x << "," << aim.offset.y;
    }
    // The power is distance / 0.9 / 525 times the second argument, but at least 200. A distance of
    // 189 gives 210 / 525 * 500 = 200, while 100 would give about 106 and is raised to 200.
    EXPECT_DOUBLE_EQ(CannonReadyState::powerFor(100, 500), 200);    // nearer than 189: the least power
    EXPECT_DOUBLE_EQ(CannonReadyState::powerFor(189, 500), 200);
    EXPECT_DOUBLE_EQ(CannonReadyState::powerFor(472.5, 500), 500);
    EXPECT_DOUBLE_EQ(CannonReadyState::powerFor(945, 500), 1000);   // no upper limit
}

TEST_F(CannonTest, ALoadedCannonHoldsItsShellAndEasesTowardsTheAim) {
    auto& location = play(LOADED);
    stage->removeChildren();  // no pointer: the aim is set here
    auto& cannon = loadCannon();
    auto ball = actor("McBall11");
    EXPECT_EQ(cannon.shell(), ball);
    // The shell stays an actor in the level while loaded, but is neither simulated nor drawn.
    EXPECT_FALSE(ball->body()->isActive());
    EXPECT_FALSE(ball->renderer()->visible());
    EXPECT_EQ(CannonReadyState::cannonsCount(), 1);
    EXPECT_FALSE(location.content->mouseChildren());  // nothing else can be tapped meanwhile

    // Aimed 90 degrees to the right, far off: the barrel goes a quarter of the rest of the way each tick.
    cannon.setMousePos({1350, 400});
    const double start = actor("McCannon0")->rotation()->value;
    tick(10);
    const double turned = actor("McCannon0")->rotation()->value;
    // Three quarters of the remaining angle are left after each tick. After 10 ticks that is
    // 0.75^10, about 0.056, so 94 percent of the way is done.
    EXPECT_NEAR((turned - start) / (CannonReadyState::MAX_DEVIATION - start), 1 - std::pow(0.75, 10), 1e-9);
    tick(60);
    EXPECT_NEAR(actor("McCannon0")->rotation()->value, CannonReadyState::MAX_DEVIATION, 1e-6);
    // The power follows the distance although the barrel is held at its limit: 1000 / 0.9 / 525 *
    // 500 is about 1058.
    EXPECT_NEAR(cannon.currentPower(), 1000 / 0.9 / 525 * 500, 1e-3);
    // The shell sits at the muzzle, out of the simulation.
    const Vector2 muzzle = actor("McCannon0")->body()->toWorldPoint(CannonReadyState::TARGET_LOCAL_POS);
    EXPECT_NEAR(ball->body()->getWorldCenter().x, muzzle.x, 1e-3);
    EXPECT_NEAR(ball->body()->getWorldCenter().y, muzzle.y, 1e-3);
    EXPECT_FALSE(ball->body()->isActive());
}

TEST_F(CannonTest, ThePointerIsSampledEveryThreeTicksAndAClickFiresTheShotAsItStands) {
    auto& location = play(LOADED);
    using game::location::walkthrough::UpdateCannonAction;
    // Counts the recorded aim changes apart from shots. The cast gives null for other actions, and
    // the comparison then adds 0.
    auto updates = [&] {
        int count = 0;
        for (const auto& record : location.actionRecorder->records()) count += dynamic_cast<UpdateCannonAction*>(record.action.get()) != nullptr;
        return count;
    };
    // A click while the shell is still dropping in does not fire: the cannon does not listen yet.
    for (int i = 0; i < 60 && ready() == nullptr; ++i) tick();
    ASSERT_NE(ready(), nullptr);
    ASSERT_FALSE(ready()->isSetUp());
    tap(500, 200);
    EXPECT_TRUE(location.actionRecorder->records().empty());

    auto& cannon = loadCannon();
    // Fractions are dropped, 450.7 to 450, so that the aim is kept in whole pixels.
    stage->pointerMove(450.7, 180.2);
    // Six ticks contain two samplings, but the position is the same in both and is recorded once.
    tick(6);
    EXPECT_EQ(cannon.mousePos().x, 450);
    EXPECT_EQ(cannon.mousePos().y, 180);
    EXPECT_EQ(updates(), 1);
    tick(9);  // still there: nothing new to record
    EXPECT_EQ(updates(), 1);
    for (int i = 0; i < 12; ++i) {  // moving all the time: at most one every 3 ticks
        stage->pointerMove(450 + i, 180);
        tick();
    }
    // 12 ticks hold 4 samplings, and the pointer has moved before each of them, so 4 records join
    // the first.
    EXPECT_EQ(updates(), 1 + 4);

    // Lets the barrel come close to rest before the shot's values are noted.
    tick(30);
    const double power = cannon.currentPower();
    const double rotation = actor("McCannon0")->rotation()->value;
    const Vector2 velocity = cannon.startVelocity();
    // Clicked far from the aim, and no tick runs in between: the shot must take the noted power
    // and rotation exactly, not a new aim from the click.
    tap(100, 100);
    tap(120, 100);  // one shot per load
    ASSERT_EQ(location.actionRecorder->pendingCount(), 1u);
    auto& shot = dynamic_cast<CannonFireAction&>(*location.actionRecorder->records().back().action);
    EXPECT_EQ(shot.path, "McCannon0/CannonReadyState1");
    EXPECT_EQ(shot.power, power);
    EXPECT_EQ(shot.cr, rotation);
    // Runs the recorded shot. The reference named cannon belongs to the replaced state and must
    // not be used from here on.
    tick();
    auto* fired = dynamic_cast<CannonFireState*>(actor("McCannon0")->state().get());
    ASSERT_NE(fired, nullptr);
    auto ball = actor("McBall11");
    EXPECT_TRUE(ball->body()->isActive());
    EXPECT_TRUE(ball->renderer()->visible());
    // The shot carries power and rotation, and the velocity worked out from them has to match what
    // the ready state announced.
    EXPECT_NEAR(fired->velocity().x, velocity.x, 1e-9);
    EXPECT_NEAR(fired->velocity().y, velocity.y, 1e-9);
    EXPECT_EQ(CannonReadyState::cannonsCount(), 0);
    EXPECT_TRUE(location.content->mouseChildren());
    EXPECT_EQ(sounds->startLog().back(), "cannon_shoots");

    // The blast plays, the barrel swings back to rest, and the cannon waits again.
    tick(60);
    EXPECT_NE(dynamic_cast<CannonIdleState*>(actor("McCannon0")->state().get()), nullptr);
    EXPECT_NEAR(actor("McCannon0")->rotation()->value, 0, 1e-9);
}

TEST_F(CannonTest, TheTrajectoryLineIsWhereTheShellFlies) {
    play(LOADED);
    auto& cannon = loadCannon();
    stage->pointerMove(450, 100);
    // The barrel eases towards the pointer, so the line is read after it has settled; earlier it
    // would show a different shot.
    tick(60);
    // A copy, because firing replaces the ready state that owns the path renderer.
    const std::vector<platform::display::Point> line = cannon.pathRenderer()->line().points();
    ASSERT_GT(line.size(), 30u);
    tap(450, 100);
    auto ball = actor("McBall11");
    // Starts with the muzzle position before the first step, so that index 0 matches the first
    // point of the line.
    std::vector<Vector2> flight{ball->body()->getWorldCenter()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        tick();
        // The line may go on below the level, where the shell has already been removed; the
        // comparison then covers the shorter flight.
        if (ball->parent() == nullptr) break;  // out of the reef, past the bottom edge
        flight.push_back(ball->body()->getWorldCenter());
    }
    // Guards against a shell lost early, which would leave few points to compare.
    ASSERT_GT(flight.size(), 30u);
    for (std::size_t i = 0; i < flight.size(); ++i) {
        EXPECT_NEAR(flight[i].x, line[i].x, 0.05) << "step " << i;
        EXPECT_NEAR(flight[i].y, line[i].y, 0.05) << "step " << i;
    }
    // The line ends at the first step at which it is 750 pixels long.
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    EXPECT_GT(length, CannonReadyState::PATH_LENGTH - 60);
}

TEST_F(CannonTest, TheLineStepsAsTheWorldDoes) {
    game::location::elements::cannon::PathRenderer path;
    path.setEndDistance(750);
    // Start, velocity and gravity, in that order. Gravity adds 200 * 0.05 = 10 to the speed before
    // the move, so the first step covers 190 * 0.05 = 9.5 upwards.
    path.drawPath({0, 0}, {0, -200}, {0, 200});
    const auto& points = path.line().points();
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[0].y, 0);
    // At first the shot covers 200 x 0.05 = 10 pixels a step (less gravity's 0.5 in that step).
    EXPECT_NEAR(points[1].y, -9.5, 1e-9);
    // Works out the expected number of points on its own. The terms run 10, 9.5, 9 and so on to 0
    // at the top, then grow again. The sum passes 750 at the 72nd term with 768, so 72 points are
    // expected, the start included.
    double length = 0;
    std::size_t steps = 0;
    while (length < 750) length += 0.05 * std::abs(-200 + 200 * 0.05 * static_cast<double>(steps++));
    EXPECT_EQ(points.size(), steps);
}

TEST_F(CannonTest, ARecordedShotReplaysBitForBitAndTheReplayLeavesThePointerAlone) {
    auto& recorded = play(LOADED);
    loadCannon();
    stage->pointerMove(520, 160);
    tick(40);
    tap(520, 160);
    // The tap has been recorded but not run, so the first sample taken here is the position after
    // the firing tick.
    std::vector<Vector2> live;
    for (int i = 0; i < 40; ++i) {
        tick();
        live.push_back(actor("McBall11")->body()->getWorldCenter());
    }
    // Recording and firing tick are taken out first, because the level that holds them is disposed
    // of below.
    auto data = recorded.actionRecorder->getRecordedData();
    const unsigned fireTick = recorded.actionRecorder->records().back().tick;
    stage->removeChildren();
    GameLocation::disposeInstance();

    auto& replayed = play(LOADED);
    // The walkthrough is handed over before the first tick of the new level, so that its records
    // meet the same tick numbers as in the live run.
    replayed.playWalkthrough(data->root());
    loadCannon();
    EXPECT_EQ(CannonReadyState::cannonsCount(), 0);   // a replay does not count as the player's cannon
    EXPECT_TRUE(replayed.content->mouseChildren());
    stage->pointerMove(100, 500);                      // and ignores the pointer and clicks
    while (replayed.engine->currentTick() < fireTick - 1) tick();
    // Sent one tick before the recorded shot, when the cannon is loaded: a click that was heeded
    // would add a record or change the flight.
    tap(100, 500);
    EXPECT_TRUE(replayed.actionRecorder->records().empty());
    // The level now stands one tick before the shot, so sample 0 is again the position after the
    // firing tick.
    std::vector<Vector2> again;
    for (int i = 0; i < 40; ++i) {
        tick();
        again.push_back(actor("McBall11")->body()->getWorldCenter());
    }
    ASSERT_EQ(again.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        // Compared without a tolerance on purpose: a replay has to repeat the simulation exactly,
        // as small differences would grow over a level.
        EXPECT_EQ(again[i].x, live[i].x) << "tick " << i;
        EXPECT_EQ(again[i].y, live[i].y) << "tick " << i;
    }
}

TEST_F(CannonTest, OneClickFiresEveryLoadedCannonAndTapsComeBackWhenAllHaveFired) {
    auto& location = play("<item id='McCannon' x='200' y='400'/><item id='McBall1' x='200' y='300'/>"
                          "<item id='McCannon' x='500' y='400'/><item id='McBall1' x='500' y='330'/>");
    loadCannon("McCannon0");
    // The first cannon stays loaded while this one is waited for. Its name ends in 2 because the
    // first ball has index 1.
    loadCannon("McCannon2");
    EXPECT_EQ(CannonReadyState::cannonsCount(), 2);
    // Away from both cannons: the click is heard anywhere on the stage and is not a tap on a
    // cannon.
    tap(350, 100);
    tick();
    EXPECT_NE(dynamic_cast<CannonFireState*>(actor("McCannon0")->state().get()), nullptr);
    EXPECT_NE(dynamic_cast<CannonFireState*>(actor("McCannon2")->state().get()), nullptr);
    EXPECT_EQ(CannonReadyState::cannonsCount(), 0);
    // Taps on other elements stay off while a loaded cannon is left, so both have to fire before
    // they come back.
    EXPECT_TRUE(location.content->mouseChildren());
}

TEST_F(CannonTest, TheBarrelLooksLivelyWhileSomethingIsNearAndCalmsDownWhenAllHaveLeft) {
    play("<item id='McCannon' x='350' y='400'/>");
    tick(2);
    auto cannon = actor("McCannon0");
    auto& idle = dynamic_cast<CannonIdleState&>(*cannon->state());
    // Asks the actor for its renderer each time, because the idle state swaps it.
    auto picture = [&] { return std::dynamic_pointer_cast<engine::rendering::BitmapClipRenderer>(cannon->renderer())->frames(); };
    const auto idleFrames = picture();
    idle.processBeginContact();
    const auto activeFrames = picture();
    EXPECT_NE(activeFrames, idleFrames);
    // Contacts are counted: with two begun, the first end leaves one, and the lively picture stays
    // until the second end.
    idle.processBeginContact();
    idle.processEndContact();
    EXPECT_EQ(picture(), activeFrames);  // one of the two is still near
    idle.processEndContact();
    EXPECT_EQ(picture(), idleFrames);
    // The renderer put back must be on the layer the cannon is drawn on, or the cannon would
    // change its depth.
    EXPECT_EQ(cannon->renderer()->layer(), GameLocation::current().middleLayer);
}

TEST_F(CannonTest, AFingerAimsByDraggingAndFiresWhenItLifts) {
    auto& location = play(LOADED);
    auto& cannon = loadCannon();
    // A pointer id of its own, so the events are treated as a touch and not as the mouse.
    constexpr int FINGER = 1;
    // Touching down must not fire, unlike a mouse click, since the finger still has to aim.
    stage->pointerDown(300, 300, FINGER);
    tick(3);
    for (int i = 0; i <= 20; ++i) {
        // The last of the 21 moves ends at 300 + 200 = 500 and 300 - 100 = 200.
        stage->pointerMove(300 + 10 * i, 300 - 5 * i, FINGER);
        tick();
    }
    // The pointer is sampled every 3 ticks, so this makes sure that the final position has been
    // read.
    tick(3);
    EXPECT_EQ(cannon.mousePos().x, 500);
    EXPECT_EQ(cannon.mousePos().y, 200);
    EXPECT_TRUE(location.actionRecorder->pendingCount() == 0);
    stage->pointerUp(500, 200, FINGER);
    ASSERT_EQ(location.actionRecorder->pendingCount(), 1u);
    EXPECT_NE(dynamic_cast<CannonFireAction*>(location.actionRecorder->records().back().action.get()), nullptr);
    tick();
    EXPECT_NE(dynamic_cast<CannonFireState*>(actor("McCannon0")->state().get()), nullptr);
    // The finger ended 150 pixels to the right of the cannon at x 350, so the shell must move to
    // the right.
    EXPECT_GT(actor("McBall11")->body()->linearVelocity().x, 0);  // off to the right, where the finger went
}

/*
 * Drives `TweenManager` through simulated time and checks values, handler calls and tween counts
 * tick by tick. The clock moves only when a test advances it, and the manager works only when a
 * frame is dispatched, so the expected numbers are exact. A tween takes its start time and start
 * values on the first tick it sees, which is why many tests dispatch one frame before they
 * measure. Completion, removal and successors also take effect on ticks, so the number of frames
 * in a test matters as much as the milliseconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestTarget.h"
#include "common/errors/ContractErrors.h"
#include "motion/Tween.h"
#include "motion/TweenManager.h"
#include "motion/easing/Linear.h"
#include "platform/ManualRuntime.h"

using namespace boltreef::motion;
using boltreef::common::errors::ItemNotFoundError;
using boltreef::common::errors::NullPointerError;
using boltreef::motion::test::TestTarget;

namespace {

class TweenManagerTest : public ::testing::Test {
protected:
    // One frame tick `ms` milliseconds after the previous one.
    void frameAfter(double ms) {
        // The clock must move first: the listeners called by the dispatch are to see the new time.
        rt.clock().advance(ms);
        rt.runtime().frames().dispatchFrame();
    }
    void framesOf(int count, double ms) {
        for (int i = 0; i < count; ++i) frameAfter(ms);
    }
    Tweener& linear(TestTarget& target, double ms) { return manager.tween(&target, ms).easing(easing::Linear::easeNone); }

    // Declared before `manager`, so it is destroyed after it. The manager listens to this
    // runtime's frames and must go first.
    boltreef::platform::ManualRuntime rt;
    TweenManager manager;
    TestTarget sprite;
    std::vector<std::string> log;
};

// The tween starts at t = 10 with x = 20 and y = 0. At t = 50, 40% is done: x = 20 + 0.4 * 80 = 52
// and y = 0.4 * -50 = -20. The last tick comes 110 ms after the start, and the values stop at the
// end instead of running past it.
TEST_F(TweenManagerTest, StartValuesAreReadOnTheFirstTickAndEndValuesAreExact) {
    linear(sprite, 100).to({{"x", 100}, {"y", -50}});
    sprite.setNumericProperty("x", 20);  // after creation, before the first tick: still the start
    frameAfter(10);
    EXPECT_EQ(sprite["x"], 20);
    frameAfter(40);  // 40 of 100 ms
    EXPECT_DOUBLE_EQ(sprite["x"], 52);
    EXPECT_DOUBLE_EQ(sprite["y"], -20);
    frameAfter(70);  // past the end
    EXPECT_EQ(sprite["x"], 100);
    EXPECT_EQ(sprite["y"], -50);
    EXPECT_EQ(manager.tweensCount(), 0);
}

TEST_F(TweenManagerTest, DefaultsApplyToNegativeDurationAndMissingEasing) {
    manager.setDefaultDuration(200);
    manager.tween(&sprite).to("x", 100);
    frameAfter(10);
    frameAfter(50);
    // 50 of the default 200 ms have passed, so the progress is 0.25 and x is 43.75; linear easing
    // would give 25.
    EXPECT_DOUBLE_EQ(sprite["x"], 100 * -0.25 * (0.25 - 2));  // Quad.easeOut at a quarter
    frameAfter(150);
    EXPECT_EQ(sprite["x"], 100);
}

// The update handler logs alpha as 1, which shows that the end value is written before the handler
// runs. The second frame shows that neither handler is called again.
TEST_F(TweenManagerTest, ZeroDurationSetsEndValuesThenCallsUpdateThenCompleteOnItsFirstTick) {
    manager.tween(&sprite, 0)
        .to("alpha", 1)
        .onUpdate([&] { log.push_back("update " + std::to_string(int(sprite["alpha"]))); })
        .onComplete([&] { log.push_back("complete"); });
    frameAfter(33);
    EXPECT_EQ(log, (std::vector<std::string>{"update 1", "complete"}));
    frameAfter(33);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenManagerTest, HandlersGetTheirBoundArguments) {
    auto record = [&](const std::string& what, int n) { log.push_back(what + std::to_string(n)); };
    manager.tween(&sprite, 0).onUpdate(record, "update", 1).onComplete(record, std::string("done"), 2);
    frameAfter(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update1", "done2"}));
}

TEST_F(TweenManagerTest, TweensOfOneTickCompleteNewestFirstAndSuccessorsStartOnTheNextTick) {
    TestTarget other;
    // `tween(0)` on a tweener adds a successor for the same target, and the calls after it
    // configure that successor, not the first tween.
    manager.tween(&sprite, 50).onComplete([&] { log.push_back("first"); }).tween(0).onComplete([&] {
        log.push_back("first's successor");
    });
    manager.tween(&other, 50).onComplete([&] { log.push_back("second"); });
    frameAfter(10);
    frameAfter(60);
    // Both tweens started at t = 10 and end in the tick at t = 70. The one created last reports
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(manager.tweensCount(), 1);  // the successor waits for the next tick
    frameAfter(10);
    EXPECT_EQ(log.back(), "first's successor");
    EXPECT_EQ(manager.tweensCount(), 0);
}

TEST_F(TweenManagerTest, WaitThenFadeLeavesTheObjectAloneUntilTheWaitEnds) {
    // The first tween has no properties, so it serves as a plain wait of 400 ms.
    manager.tween(&sprite, 400).tween(100).to("alpha", 1).easing(easing::Linear::easeNone);
    frameAfter(20);  // the wait starts: t = 20
    std::vector<double> alphas;
    for (int i = 0; i < 9; ++i) {
        frameAfter(50);
        alphas.push_back(sprite["alpha"]);
    }
    // t = 420 ends the wait; the fade starts at the tick after (t = 470) from 0 and ends at 570.
    EXPECT_EQ(alphas, (std::vector<double>(9, 0.0)));
    frameAfter(50);
    EXPECT_DOUBLE_EQ(sprite["alpha"], 0.5);
    frameAfter(50);
    EXPECT_EQ(sprite["alpha"], 1);
    EXPECT_EQ(manager.tweensCount(), 0);
}

TEST_F(TweenManagerTest, NewerTweenTakesThePropertyOverAndTheOlderOneEndsSilently) {
    // Starts at t = 10, so at t = 510 half of its 1000 ms is over and x is 50.
    linear(sprite, 1000).to("x", 100).onComplete([&] { log.push_back("first"); });
    frameAfter(10);
    frameAfter(500);
    EXPECT_DOUBLE_EQ(sprite["x"], 50);
    linear(sprite, 100).to("x", -100).onComplete([&] { log.push_back("second"); });
    frameAfter(10);  // the second one starts from 50
    // The first tween would have put x at 51 by now (510 of 1000 ms). Exactly 50 shows that it no
    // longer writes.
    EXPECT_DOUBLE_EQ(sprite["x"], 50);
    EXPECT_EQ(manager.tweensCount(), 1);  // the first one, which had nothing else, is gone
    // 1500 ms also run past the planned end of the first tween, so a late write or completion from
    // it would show up below.
    framesOf(30, 50);
    EXPECT_EQ(sprite["x"], -100);
    EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(TweenManagerTest, OlderTweenKeepsItsOtherPropertiesAndWaitingSuccessorsGiveUpTheProperty) {
    linear(sprite, 100).to({{"x", 100}, {"y", 100}}).onComplete([&] { log.push_back("xy"); });
    // A wait whose successor fades alpha: a newer alpha tween cuts that successor off.
    manager.tween(&sprite, 50).tween(50).to("alpha", 1).onComplete([&] { log.push_back("late fade"); });
    frameAfter(10);
    linear(sprite, 100).to({{"x", -100}, {"alpha", 0.5}});
    frameAfter(50);
    frameAfter(50);
    framesOf(4, 50);
    // The older tween lost x but still brings y to 100 and completes. Alpha stays at 0.5 because
    // the fade to 1 behind the wait never runs, and neither does its handler.
    EXPECT_EQ(sprite["y"], 100);
    EXPECT_EQ(sprite["x"], -100);
    EXPECT_EQ(sprite["alpha"], 0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"xy"}));
    EXPECT_EQ(manager.tweensCount(), 0);
}

TEST_F(TweenManagerTest, RemoveTweensOfDropsThatTargetsTweensAndChainsWithoutHandlers) {
    TestTarget other;
    manager.tween(&sprite, 100).to("x", 10).onComplete([&] { log.push_back("sprite"); }).tween(10).onComplete([&] {
        log.push_back("successor");
    });
    manager.tween(&other, 100).to("x", 10).onComplete([&] { log.push_back("other"); });
    frameAfter(10);
    // Removal goes by target: it takes the running tween and the successor behind it, while the
    // tween of `other` goes on to complete.
    manager.removeTweensOf(&sprite);
    frameAfter(10);
    EXPECT_EQ(manager.tweensCount(), 1);
    framesOf(5, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
    EXPECT_EQ(manager.getDebugInfo(), "tweeners: 0\ndictSize: 0\nlistSize: 0\nactive  : false");
}

TEST_F(TweenManagerTest, RemoveAllMarksNowAndDropsEverythingOnTheNextTick) {
    TestTarget other;
    manager.tween(&sprite, 100).to("x", 10).onComplete([&] { log.push_back("sprite"); });
    manager.tween(&other, 100).to("x", 10).onComplete([&] { log.push_back("other"); });
    manager.removeAll();
    // Removal only marks the tweens. They still count, and the manager stays active, until the
    // next tick drops them.
    EXPECT_EQ(manager.getDebugInfo(), "tweeners: 2\ndictSize: 2\nlistSize: 2\nactive  : true");
    frameAfter(10);
    EXPECT_EQ(manager.getDebugInfo(), "tweeners: 0\ndictSize: 0\nlistSize: 0\nactive  : false");
    framesOf(4, 50);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sprite["x"], 0);
}

// x equals the elapsed milliseconds here. The pause lasts from t = 250 to t = 2250, so x goes on
// from 250 to 300 at t = 2300. It would end at t = 500 without the pause, and ends at t = 2500
// with it.
TEST_F(TweenManagerTest, PausedManagerStandsStillAndResumesWhereItWas) {
    linear(sprite, 500).to("x", 500).onComplete([&] { log.push_back("done at " + std::to_string(int(rt.clock().milliseconds()))); });
    frameAfter(0);  // starts at t = 0
    framesOf(5, 50);
    EXPECT_DOUBLE_EQ(sprite["x"], 250);
    manager.pauseAll();
    EXPECT_FALSE(manager.isActive());
    framesOf(40, 50);  // 2000 ms of frames that this manager does not see
    EXPECT_DOUBLE_EQ(sprite["x"], 250);
    manager.resumeAll();
    EXPECT_TRUE(manager.isActive());
    frameAfter(50);
    EXPECT_DOUBLE_EQ(sprite["x"], 300);  // no jump
    framesOf(3, 50);
    // 450 of 500 ms of running time: the tween must not complete early either.
    EXPECT_TRUE(log.empty());
    frameAfter(50);  // t = 2500: the planned end plus the pause
    EXPECT_EQ(log, (std::vector<std::string>{"done at 2500"}));
}

// The pause starts at t = 0 and ends at t = 300, so at t = 350 only 50 ms count and x is 50. If
// the second pause moved the start to 300, the tween would be past its end and x would be 100. If
// the second resume shifted the times again, x would not have reached 50.
TEST_F(TweenManagerTest, PauseAndResumeAreIdempotent) {
    linear(sprite, 100).to("x", 100);
    frameAfter(0);
    manager.pauseAll();
    rt.clock().advance(300);
    manager.pauseAll();  // must not move the pause start
    manager.resumeAll();
    manager.resumeAll();
    frameAfter(50);
    EXPECT_DOUBLE_EQ(sprite["x"], 50);
}

TEST_F(TweenManagerTest, ManagerListensToTheTickOnlyWhileItHasWork) {
    EXPECT_FALSE(manager.isActive());
    manager.tween(&sprite, 10);
    EXPECT_TRUE(manager.isActive());
    frameAfter(0);
    frameAfter(20);
    EXPECT_FALSE(manager.isActive());
    // An idle manager has also taken its listener off the frame source, so it costs nothing per
    // frame.
    EXPECT_EQ(rt.runtime().frames().listenerCount(), 0u);
}

TEST_F(TweenManagerTest, ContractErrors) {
    // The cast selects the raw pointer form of `tween`; the null `shared_ptr` below tests the
    // owning form.
    EXPECT_THROW(manager.tween(static_cast<boltreef::common::reflection::INumericProperties*>(nullptr)), NullPointerError);
    try {
        manager.tween(std::shared_ptr<TestTarget>());
        FAIL();
    } catch (const NullPointerError& e) {
        EXPECT_STREQ(e.what(), "Target cannot be null");
    }
    Tweener& started = manager.tween(&sprite, 100);
    frameAfter(0);
    // A tweener can be configured only until its first tick, when it reads its start values. Later
    // calls throw instead of being ignored.
    EXPECT_THROW(started.to("x", 1), boltreef::common::errors::AlreadyInitializedError);
    manager.removeAll();
    try {
        manager.tween(&sprite).easing(nullptr);
        FAIL();
    } catch (const NullPointerError& e) {
        EXPECT_STREQ(e.what(), "Value should not be null.");
    }
}

TEST_F(TweenManagerTest, TweenOfAMissingPropertyFailsWhenItStartsAndIsDroppedNotRetried) {
    manager.tween(&sprite, 100).to("depth", 3);
    linear(sprite, 100).to("x", 100);
    // `to` accepts the unknown name, as the target is asked for it only at the start. The
    // exception then leaves through the frame dispatch.
    EXPECT_THROW(frameAfter(0), ItemNotFoundError);
    frameAfter(50);
    frameAfter(50);
    // x is 100 at t = 100 only if this tween started in the very tick that threw, so one failing
    // tween must not hold up the others.
    EXPECT_EQ(sprite["x"], 100);
    EXPECT_EQ(manager.tweensCount(), 0);
}

// The common start is (1 + 3) / 2 = 2, so the first tick already moves both scales to 2. Halfway
// to 4 they are at 3.
TEST_F(TweenManagerTest, ScaleTweensBothScalesFromTheirMean) {
    sprite.setNumericProperty("scaleX", 1);
    sprite.setNumericProperty("scaleY", 3);
    linear(sprite, 100).to("$scale", 4);
    frameAfter(0);
    EXPECT_EQ(sprite["scaleX"], 2);
    EXPECT_EQ(sprite["scaleY"], 2);
    frameAfter(50);
    EXPECT_EQ(sprite["scaleX"], 3);
    frameAfter(50);
    EXPECT_EQ(sprite["scaleX"], 4);
    EXPECT_EQ(sprite["scaleY"], 4);
}

TEST_F(TweenManagerTest, VolumeTweensASoundChannelAndRefusesOtherTargets) {
    TestTarget channel({{"volume", 1}});
    linear(channel, 100).to("$volume", 0);
    frameAfter(0);
    frameAfter(25);
    EXPECT_DOUBLE_EQ(channel["volume"], 0.75);
    frameAfter(75);
    EXPECT_EQ(channel["volume"], 0);

    manager.tween(&sprite, 100).to("$volume", 0);
    // `sprite` has no "volume" property. The special property reports this as an ArgumentError,
    // unlike a plain missing property, which gives an ItemNotFoundError.
    EXPECT_THROW(frameAfter(0), boltreef::common::errors::ArgumentError);
}

TEST_F(TweenManagerTest, RegisteredSpecialPropertyIsUsedForItsName) {
    // `initialize` stores the target and the end value that `applyComplete` uses, so it has to run
    // first. Writing 2 * 21 = 42 proves that this class handled the name, not the plain property
    // code.
    struct DoubleX : ITweenProperty {
        boltreef::common::reflection::INumericProperties* target = nullptr;
        double end = 0;
        void initialize(boltreef::common::reflection::INumericProperties& t, const TweenValue& v) override {
            target = &t;
            end = v.number();
        }
        void applyTween(double) override {}
        void applyComplete() override { target->setNumericProperty("x", 2 * end); }
    };
    // Registered on the class and not on `manager`, so the name is not tied to this one manager.
    TweenManager::registerSpecialProperty<DoubleX>("$doubleX");
    manager.tween(&sprite, 0).to("$doubleX", 21);
    frameAfter(0);
    EXPECT_EQ(sprite["x"], 42);
}

TEST_F(TweenManagerTest, SharedTargetIsKeptAliveUntilItsTweenEnds) {
    auto shared = std::make_shared<TestTarget>();
    std::weak_ptr<TestTarget> watch = shared;
    manager.tween(shared, 50).to("x", 5).tween(50).to("y", 5);
    shared.reset();
    frameAfter(0);
    frameAfter(50);
    // The first link has ended, but its successor has the same target and still holds it.
    EXPECT_FALSE(watch.expired());
    frameAfter(0);
    frameAfter(50);
    EXPECT_TRUE(watch.expired());

    shared = std::make_shared<TestTarget>();
    watch = shared;
    manager.tween(shared, 500).to("x", 5);
    manager.removeTweensOf(shared);
    shared.reset();
    // `removeTweensOf` alone does not let go of the target; the tick that drops the marked tween
    // does.
    frameAfter(0);
    EXPECT_TRUE(watch.expired());
}

// The handler changes the manager's tweens while the manager is going through them. The tween it
// adds must survive for a later tick, the one it removes must not complete, and the pause must
// hold until `resumeAll`.
TEST_F(TweenManagerTest, HandlersMayAddRemoveAndPauseDuringATick) {
    TestTarget other;
    manager.tween(&sprite, 0).onComplete([&] {
        manager.tween(&other, 0).onComplete([&] { log.push_back("added"); });
        manager.removeTweensOf(&sprite);
        manager.pauseAll();
    });
    manager.tween(&sprite, 100).onComplete([&] { log.push_back("removed"); });
    frameAfter(0);
    // These two are the added tween and the removed one, which is marked but not yet dropped.
    EXPECT_EQ(manager.tweensCount(), 2);  // the removed one goes on the next tick it sees
    manager.resumeAll();
    frameAfter(10);
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
    EXPECT_EQ(manager.tweensCount(), 0);
}

TEST_F(TweenManagerTest, ManagerDestroyedByItsOwnHandlerStopsTheTickSafely) {
    auto own = std::make_unique<TweenManager>();
    // The handler destroys the manager that is calling it, so the tick must not touch the
    // manager's members once the handler returns.
    own->tween(&sprite, 0).onComplete([&] { own.reset(); });
    own->tween(&sprite, 0).to("x", 1);
    frameAfter(0);
    EXPECT_EQ(own, nullptr);
    // `manager` has no tweens in this test, so a listener left here could only belong to the
    // destroyed manager.
    EXPECT_EQ(rt.runtime().frames().listenerCount(), 0u);
    frameAfter(10);
}

// The shared manager outlives every test: each test starts and ends with it empty.
class SharedTweenManagerTest : public TweenManagerTest {
protected:
    void SetUp() override { clearShared(); }
    void TearDown() override { clearShared(); }
    void clearShared() {
        // A paused manager sees no frames, so it is resumed first. `removeAll` then marks its
        // tweens, and the frame drops them.
        TweenManager::instance().resumeAll();
        TweenManager::instance().removeAll();
        frameAfter(0);
    }
};

TEST_F(SharedTweenManagerTest, OwnManagerFreezesWhileTheSharedOneKeepsRunning) {
    TestTarget levelObject;
    // The free function `tween` uses the shared manager, as the count of 1 below confirms.
    tween(&sprite, 100).to("x", 100).easing(easing::Linear::easeNone);
    manager.tween(&levelObject, 100).to("x", 100).easing(easing::Linear::easeNone);
    frameAfter(0);
    manager.pauseAll();
    frameAfter(50);
    EXPECT_DOUBLE_EQ(sprite["x"], 50);
    EXPECT_EQ(levelObject["x"], 0);
    EXPECT_EQ(TweenManager::instance().tweensCount(), 1);
    // Removing before resuming matters: the level tween is already marked when frames arrive
    // again, so it never writes and x stays 0.
    manager.removeAll();
    manager.resumeAll();
    frameAfter(50);
    EXPECT_EQ(sprite["x"], 100);
    EXPECT_EQ(levelObject["x"], 0);
    EXPECT_EQ(manager.tweensCount(), 0);
}

}  // namespace

// Ended tweeners are kept and handed to later tweens: a kept one must come back with nothing of
// its last tween (handlers, properties, successors, target), and one still running or waiting in a
// chain must never be handed out.
TEST_F(TweenManagerTest, ATweenerHandedOutAgainCarriesNothingOverAndRunningOnesAreNotReused) {
    TestTarget other;
    int firstCompletions = 0;
    linear(sprite, 300).to("x", 300);  // runs on while the others end and start
    linear(other, 10).to("y", 10).onComplete([&] { ++firstCompletions; }).tween(20).to("alpha", 1).onComplete([&] {
        log.push_back("chain done");
    });
    frameAfter(10);
    frameAfter(20);  // the first link ends, its successor is waiting for the next tick
    EXPECT_EQ(firstCompletions, 1);
    linear(other, 10).to("x", 7);  // must not take the successor's place
    // Ticks at t = 50, 70 and 90: the successor and the new tween both start at 50 and have ended
    // by 70. Had they shared a tweener, the chain or the x tween would be lost.
    framesOf(3, 20);
    EXPECT_EQ(log, std::vector<std::string>{"chain done"});
    EXPECT_EQ(other["alpha"], 1);
    EXPECT_EQ(other["x"], 7);

    // Every tween so far but the long one has ended: new ones reuse their tweeners.
    int laterCompletions = 0;
    for (const char* name : {"y", "scaleX", "scaleY"}) linear(other, 10).to(name, 100).onComplete([&] { ++laterCompletions; });
    // Counts writes to any property of `other`, and is read before the three new tweens have had a
    // tick.
    const int writesOfX = other.writes;
    framesOf(2, 10);
    EXPECT_EQ(laterCompletions, 3);
    EXPECT_EQ(firstCompletions, 1);  // no handler of an earlier tween runs again
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(other["x"], 7);  // nor does one of its properties
    EXPECT_GT(other.writes, writesOfX);
    EXPECT_EQ(other["scaleY"], 100);
    // Started at t = 10 and now at t = 110, so about a third of its 300 ms is over.
    EXPECT_LT(sprite["x"], 300);  // the long tween is still on its way
    framesOf(10, 30);
    EXPECT_EQ(sprite["x"], 300);
    EXPECT_EQ(manager.tweensCount(), 0);
}

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <tuple>

#include "engine/core/EngineTestSupport.h"
#include "engine/core/Entity.h"

using namespace boltreef::engine::core;
using namespace boltreef::engine::core::testing;

namespace {

using Log = std::vector<std::string>;

class FrameLoopTest : public ::testing::Test, protected EngineFixture {};

TEST_F(FrameLoopTest, FirstTickOnlyTakesInTheTreeThenCallbacksRunInInitializationOrder) {
    auto a = probe("A");
    auto b = probe("B");
    b->addComponent(probe("C"));
    engine->addComponents({a, b});
    engine->start();
    engine->doStepsForce(3);
    EXPECT_EQ(ticks(), (Log{"A@2", "C@2", "B@2", "A@3", "C@3", "B@3"}));
    EXPECT_EQ(engine->currentTick(), 3u);
}

TEST_F(FrameLoopTest, ListenerRegisteredInConstructorStartsOnlyOnceInTheTickList) {
    auto early = probe("Early", false);
    early->addFrameListener(early->tickCallback());  // before it is in any tree
    engine->start();
    engine->doStepsForce(2);
    EXPECT_TRUE(ticks().empty());
    engine->addComponent(early);
    engine->doStepsForce(2);  // tick 3 takes it in, tick 4 runs it
    EXPECT_EQ(ticks(), (Log{"Early@4"}));
}

// When a processor registered during tick 3, or between ticks 3 and 4, first runs.
TEST(FrameLoopJoinTest, NewProcessorsJoinAtTheEndOfATick) {
    struct Case {
        const char* what;
        bool duringTick;
        std::function<void(Probe&)> act;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"frame listener during tick 3", true, [](Probe& q) { q.addFrameListener(q.tickCallback()); },
         {"P@4", "P@5", "P@6", "P@7", "P@8", "P@9", "P@10"}},
        {"delay of 1 ms during tick 3", true, [](Probe& q) { q.addDelayedCall(1, q.tickCallback()); }, {"P@4"}},
        {"delay of 0 ms during tick 3", true, [](Probe& q) { q.addDelayedCall(0, q.tickCallback()); }, {"P@4"}},
        {"timer of 3 ticks during tick 3", true, [](Probe& q) { q.addTimer(100, q.tickCallback()); }, {"P@6", "P@9"}},
        {"delay of 0 ms between ticks", false, [](Probe& q) { q.addDelayedCall(0, q.tickCallback()); }, {"P@5"}},
        {"frame listener between ticks", false, [](Probe& q) { q.addFrameListener(q.tickCallback()); },
         {"P@5", "P@6", "P@7", "P@8", "P@9", "P@10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boltreef::platform::ManualRuntime runtime;
        Log log;
        auto engine = std::make_shared<Engine>();
        auto q = std::make_shared<Probe>(log, "P", false);
        auto trigger = std::make_shared<Probe>(log, "T", false);
        engine->addComponents({q, trigger});
        engine->start();
        trigger->addFrameListener([&] {
            if (c.duringTick && engine->currentTick() == 3) c.act(*q);
        });
        engine->doStepsForce(3);
        if (!c.duringTick) c.act(*q);
        engine->doStepsForce(7);
        Log got;
        for (const auto& entry : log) if (entry.find('@') != std::string::npos) got.push_back(entry);
        EXPECT_EQ(got, c.expected);
        bool firedDelay = c.expected.size() == 1;
        EXPECT_EQ(engine->processManager().processorCount(), firedDelay ? 1u : 2u);  // a fired delay leaves the list
    }
}

// A frame listener taken out and registered again (a clip that stops and plays) keeps its place in
// time: it never runs twice in a tick, never in the tick it was taken out in, and comes back at the
// end of the tick it is registered in, whether or not its old place in the list is gone yet.
TEST(FrameLoopJoinTest, AListenerRemovedAndAddedAgainJoinsLikeANewOne) {
    struct Case {
        const char* what;
        // Acts on the listener P: `by` is "T" (a probe before P), "P" (P's own callback), "L" (after
        // P) at the given tick, or "between" for the gap after that tick.
        std::vector<std::tuple<std::string, std::uint32_t, std::string>> steps;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"off and on before its turn", {{"T", 3, "off on"}}, {"P@2", "P@4", "P@5", "P@6"}},
        {"off and on in its own callback", {{"P", 3, "off on"}}, {"P@2", "P@3", "P@4", "P@5", "P@6"}},
        {"off and on after its turn", {{"L", 3, "off on"}}, {"P@2", "P@3", "P@4", "P@5", "P@6"}},
        {"off and on twice between ticks", {{"between", 3, "off on off on"}}, {"P@2", "P@3", "P@5", "P@6"}},
        {"off in one tick, on in the next", {{"T", 3, "off"}, {"T", 4, "on"}}, {"P@2", "P@5", "P@6"}},
        {"off, then on two gaps later", {{"between", 2, "off"}, {"between", 4, "on"}}, {"P@2", "P@6"}},
        {"off and on, then off for good", {{"T", 3, "off on"}, {"between", 4, "off"}}, {"P@2", "P@4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boltreef::platform::ManualRuntime runtime;
        Log log;
        auto engine = std::make_shared<Engine>();
        auto t = std::make_shared<Probe>(log, "T");
        auto p = std::make_shared<Probe>(log, "P", false);
        auto l = std::make_shared<Probe>(log, "L");
        engine->addComponents({t, p, l});
        p->addFrameListener(p->tickCallback());
        bool on = true;
        auto act = [&](const std::string& by, std::uint32_t tick) {
            for (const auto& [who, when, what] : c.steps) {
                if (who != by || when != tick) continue;
                std::istringstream words(what);
                for (std::string word; words >> word;) {
                    if (word == "off") p->removeProcessor(p->tickCallback());
                    if (word == "on") p->addFrameListener(p->tickCallback());
                    on = word == "on";
                }
            }
        };
        for (auto* probe : {t.get(), p.get(), l.get()}) {
            probe->onTick = [&act, &engine, name = probe->name()] { act(name, engine->currentTick()); };
        }
        engine->start();
        for (std::uint32_t tick = 1; tick <= 6; ++tick) {
            engine->doStepsForce(1);
            act("between", tick);
        }
        Log got;
        for (const auto& entry : log) if (entry.starts_with("P@")) got.push_back(entry);
        EXPECT_EQ(got, c.expected);
        engine->doStepsForce(1);  // lets the last removal leave the list
        EXPECT_EQ(engine->processManager().processorCount(), on ? 3u : 2u);
    }
}

TEST(MillisecondsToTicksTest, ConvertsAtThirtyFramesPerSecond) {
    boltreef::platform::ManualRuntime runtime;
    const std::pair<double, unsigned> cases[] = {{0, 1}, {10, 1}, {50, 1}, {100, 3}, {500, 15}, {1000, 30}, {4000, 120}};
    for (auto [ms, ticks] : cases) EXPECT_EQ(ComponentActivity::millisecondsToTicks(ms), ticks) << ms << " ms";
}

// Delays beyond what a tick count holds wait as long as it can, not some wrapped-around count;
// a delay that is not a number is the shortest one.
TEST(MillisecondsToTicksTest, OutOfRangeDelaysAreClamped) {
    boltreef::platform::ManualRuntime runtime;
    const unsigned longest = std::numeric_limits<unsigned>::max();
    EXPECT_EQ(ComponentActivity::millisecondsToTicks(1e12), longest);
    EXPECT_EQ(ComponentActivity::millisecondsToTicks(std::numeric_limits<double>::infinity()), longest);
    EXPECT_EQ(ComponentActivity::millisecondsToTicks(-std::numeric_limits<double>::infinity()), 1u);
    EXPECT_EQ(ComponentActivity::millisecondsToTicks(std::numeric_limits<double>::quiet_NaN()), 1u);
}

TEST_F(FrameLoopTest, RemovalInsideCallbacksTakesEffectAtOnceAndTheTickGoesOn) {
    auto self = probe("Self");
    auto killer = probe("Killer");
    auto victim = probe("Victim");
    auto last = probe("Last");
    engine->addComponents({self, killer, victim, last});
    engine->start();
    engine->doStepsForce(1);
    self->onTick = [raw = self.get()] { raw->removeSelf(); };
    killer->onTick = [&] {
        if (victim->parent() != nullptr) victim->removeSelf();
    };
    std::weak_ptr<Probe> weakSelf = self;
    self.reset();  // the tree holds the only reference: removal must not pull it out from under its callback
    engine->doStepsForce(2);
    EXPECT_EQ(ticks(), (Log{"Self@2", "Killer@2", "Last@2", "Killer@3", "Last@3"}));
    EXPECT_TRUE(weakSelf.expired());
    EXPECT_EQ(engine->processManager().processorCount(), 2u);
}

// A callback that forces a tick runs a walk inside the walk. The inner walk unlinks a processor the
// outer one already stands before; the outer walk must still move on from it to the rest of the list.
TEST_F(FrameLoopTest, NestedForcedTickLeavesTheOuterWalkIntact) {
    auto forcer = probe("Forcer");
    auto removed = probe("Removed");
    auto last = probe("Last");
    engine->addComponents({forcer, removed, last});
    engine->start();
    engine->doStepsForce(1);
    bool forcing = false;
    forcer->onTick = [&] {
        if (forcing) return;
        forcing = true;
        removed->removeSelf();
        engine->doStepsForce(1);
    };
    engine->doStepsForce(1);
    EXPECT_EQ(ticks(), (Log{"Forcer@2", "Forcer@3", "Last@3", "Last@3"}));
}

TEST_F(FrameLoopTest, PauseStopsTicksButForcedStepsRun) {
    auto p = probe("P");
    engine->addComponent(p);
    int pauses = 0, resumes = 0;
    engine->pauseEvent().addListener([&] { ++pauses; });
    engine->resumeEvent().addListener([&] { ++resumes; });
    engine->start();
    runtime.stepFrames(4);
    EXPECT_EQ(engine->currentTick(), 4u);
    engine->pause();
    engine->pause();
    runtime.stepFrames(5);
    EXPECT_EQ(engine->currentTick(), 4u);
    engine->doStepsForce(2);
    EXPECT_EQ(engine->currentTick(), 6u);
    engine->setPaused(false);
    engine->resume();
    runtime.stepFrame();
    EXPECT_EQ(engine->currentTick(), 7u);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(ticks().back(), "P@7");
    engine->stop();
    runtime.stepFrames(2);
    EXPECT_EQ(engine->currentTick(), 7u);
}

// A dispose hook that throws ends stop() early; the engine must still stop ticking, or the part of
// the tree not yet disposed would go on running on a stopped engine.
TEST_F(FrameLoopTest, EngineStopsTickingWhenADisposeHookThrows) {
    struct Failing : Probe {
        using Probe::Probe;
        void onDispose() override {
            Probe::onDispose();
            throw std::runtime_error("dispose failed");
        }
    };
    auto failing = std::make_shared<Failing>(log, "Failing", false);
    auto after = probe("After");
    engine->addComponents({failing, after});
    engine->start();
    runtime.stepFrames(2);
    EXPECT_THROW(engine->stop(), std::runtime_error);
    runtime.stepFrames(3);
    EXPECT_EQ(ticks(), (Log{"After@2"}));
    EXPECT_EQ(engine->currentTick(), 2u);
}

TEST_F(FrameLoopTest, ProcessorTableAnswersForFiredDelaysAndAllowsReRegistering) {
    auto p = probe("P", false);
    engine->addComponent(p);
    engine->start();
    auto callback = p->tickCallback();
    EXPECT_FALSE(p->hasProcessor(callback));
    p->addDelayedCall(0, callback);
    engine->doStepsForce(2);
    EXPECT_EQ(ticks(), (Log{"P@2"}));
    EXPECT_TRUE(p->hasProcessor(callback));
    p->addDelayedCall(0, callback);  // allowed: the fired one is disposed
    p->removeProcessor(callback);
    EXPECT_FALSE(p->hasProcessor(callback));
    engine->doStepsForce(3);
    EXPECT_EQ(ticks(), (Log{"P@2"}));
}

TEST_F(FrameLoopTest, ErrorInACallbackEndsTheTickAndLaterProcessorsWait) {
    auto thrower = probe("Thrower");
    auto after = probe("After");
    engine->addComponents({thrower, after});
    engine->start();
    engine->doStepsForce(1);
    thrower->onTick = [&] { throw std::runtime_error("boom"); };
    EXPECT_THROW(engine->doStepsForce(1), std::runtime_error);
    thrower->onTick = nullptr;
    engine->doStepsForce(1);
    EXPECT_EQ(ticks(), (Log{"Thrower@2", "Thrower@3", "After@3"}));
}

TEST_F(FrameLoopTest, EmptyEngineOnlyCounts) {
    engine->start();
    runtime.stepFrames(3);
    engine->doStepsForce(2);
    EXPECT_EQ(engine->currentTick(), 5u);
    EXPECT_EQ(engine->processManager().processorCount(), 0u);
}

}  // namespace

namespace {

// A level ends from inside its own tick: the callback stops the engine and drops the last
// reference to it (the game swaps levels this way). The tick, and the forced steps around it,
// must not touch the engine afterwards.
TEST(FrameLoopOwnerTest, EngineStoppedAndReleasedByItsOwnCallback) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced steps" : "frame tick");
        boltreef::platform::ManualRuntime runtime;
        Log log;
        auto engine = std::make_shared<Engine>();
        auto ender = std::make_shared<Probe>(log, "Ender");
        auto after = std::make_shared<Probe>(log, "After");
        engine->addComponents({ender, after});
        engine->start();
        engine->doStepsForce(1);
        ender->onTick = [&engine] {
            engine->stop();
            engine.reset();
        };
        std::weak_ptr<Engine> weakEngine = engine;
        Engine* raw = engine.get();
        if (forced) {
            raw->doStepsForce(3);
        } else {
            runtime.stepFrames(2);
        }
        EXPECT_TRUE(weakEngine.expired());
        EXPECT_EQ(log.back(), "dispose After");
        EXPECT_EQ(runtime.runtime().frames().listenerCount(), 0u);
    }
}

}  // namespace

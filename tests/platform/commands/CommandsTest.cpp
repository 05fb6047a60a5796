/*
 * Drives delayed commands and the per-frame processor by hand through ManualRuntime, so timers and
 * frame ticks happen only when a test advances them. The CallLaterCommand tests step time around
 * the delay and count calls and completions. The EnterFrameProcessor tests queue fake targets that
 * use up clock time, then read from a shared log which steps ran in a tick. Each test has its
 * runtime constructed before its commands, so it outlives them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/commands/AsincCommand.h"
#include "platform/commands/CallLaterCommand.h"
#include "platform/commands/EnterFrameProcessor.h"
#include "common/commands/IProcessable.h"
#include "platform/ManualRuntime.h"

using namespace boltreef::common::commands;
using namespace boltreef::platform::commands;
using boltreef::platform::ManualRuntime;

namespace {

TEST(CallLaterCommandTest, CallsOnceAfterTheDelayThenCompletes) {
    ManualRuntime rt;
    std::vector<std::string> log;
    CallLaterCommand command([&] { log.push_back("call"); }, 100);
    // The callback may take the sender or nothing. Comparing addresses shows that the sender is
    // this very command, not a copy.
    command.onComplete([&](IAsincCommand& sender) { log.push_back(&sender == &command ? "complete" : "stranger"); })
        .execute();
    rt.advanceTime(99);
    EXPECT_TRUE(log.empty());
    rt.advanceTime(1);
    EXPECT_EQ(log, (std::vector<std::string>{"call", "complete"}));
    EXPECT_FALSE(command.isPending());
    rt.advanceTime(1000);
    EXPECT_EQ(log.size(), 2u);
}

TEST(CallLaterCommandTest, CancelledBeforeItFiresNeverCallsNorCompletes) {
    ManualRuntime rt;
    int calls = 0, completions = 0;
    CallLaterCommand command([&] { ++calls; });
    command.onComplete([&] { ++completions; }).execute();
    // Cancelling goes through the interface, as a caller that knows only ICancelableCommand would
    // do it.
    ICancelableCommand& cancelable = command;
    cancelable.cancel();
    rt.advanceTime(1000);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(rt.runtime().timers().pendingCount(), 0u);
}

TEST(CallLaterCommandTest, DestroyingAPendingCommandStopsItsTimer) {
    ManualRuntime rt;
    int calls = 0;
    {
        CallLaterCommand command([&] { ++calls; });
        command.execute();
    }
    // Checked before time moves, so it is the destructor that must remove the timer, not a later
    // firing that finds the command gone.
    EXPECT_EQ(rt.runtime().timers().pendingCount(), 0u);
    rt.advanceTime(1000);
    EXPECT_EQ(calls, 0);
}

TEST(CallLaterCommandTest, ExecutingTwiceWhilePendingCallsOnceFromTheLastStart) {
    ManualRuntime rt;
    int calls = 0;
    CallLaterCommand command([&] { ++calls; }, 50);
    command.execute();
    rt.advanceTime(30);
    // The second start replaces the first timer: begun at 30 with a delay of 50, the call is due
    // at 80, so nothing has happened at 60.
    command.execute();
    rt.advanceTime(30);
    EXPECT_EQ(calls, 0);
    rt.advanceTime(20);
    EXPECT_EQ(calls, 1);
    rt.advanceTime(1000);
    EXPECT_EQ(calls, 1);
}

// The function destroys its own command while that command is still calling it. After the call
// returns, the command must not touch its members or report completion, as both would use freed
// memory.
TEST(CallLaterCommandTest, FunctionMayDropTheCommandThatCallsIt) {
    ManualRuntime rt;
    int completions = 0;
    // Declared empty first so that the lambda can capture the pointer by reference and reset it
    // later.
    std::unique_ptr<CallLaterCommand> command;
    command = std::make_unique<CallLaterCommand>([&] { command.reset(); });
    command->onComplete([&] { ++completions; }).execute();
    rt.advanceTime(10);
    EXPECT_EQ(command, nullptr);
    EXPECT_EQ(completions, 0);
}

// Makes the base class's delayed completion reachable from a test, with no work of its own.
class DelayedDone : public AsincCommand {
public:
    void execute() override { dispatchCompleteAsync(); }
};

TEST(AsincCommandTest, AsyncCompletionWaitsForTheDefaultDelay) {
    ManualRuntime rt;
    int completions = 0;
    DelayedDone command;
    command.onComplete([&] { ++completions; }).execute();
    EXPECT_EQ(completions, 0);
    rt.advanceTime(CallLaterCommand::DEFAULT_INTERVAL);
    EXPECT_EQ(completions, 1);
}

// A target needing `steps` process calls, each costing `costMs` on the manual clock.
class FakeTarget : public IProcessable {
public:
    // Keeps references to the runtime and the log, so both must outlive the target.
    FakeTarget(ManualRuntime& rt, std::string name, int steps, double costMs, std::vector<std::string>& log)
        : rt_(rt), name_(std::move(name)), steps_(steps), costMs_(costMs), log_(log) {}
    void process() override {
        // Moving the clock inside the step is how the processor sees time being spent against its
        // budget.
        rt_.clock().advance(costMs_);
        log_.push_back(name_);
        --steps_;
    }
    // A target made with zero steps counts as completed from the start.
    bool completed() const override { return steps_ <= 0; }

private:
    ManualRuntime& rt_;
    std::string name_;
    int steps_;
    double costMs_;
    std::vector<std::string>& log_;
};

struct EnterFrameProcessorTest : ::testing::Test {
    ManualRuntime rt;
    std::vector<std::string> log;
    int completions = 0;

    std::shared_ptr<FakeTarget> target(const std::string& name, int steps, double costMs) {
        return std::make_shared<FakeTarget>(rt, name, steps, costMs, log);
    }
    // The process calls made during one frame tick.
    std::vector<std::string> tick() {
        // Cleared first, so the result holds this tick's calls alone. Calling rt.stepFrame()
        // directly lets the log add up instead.
        log.clear();
        rt.stepFrame();
        return log;
    }
};

TEST_F(EnterFrameProcessorTest, EmptyQueueCompletesOnTheFirstTick) {
    EnterFrameProcessor processor;
    processor.onComplete([&] { ++completions; }).execute();
    // Completion waits for a tick even with nothing to do, so it cannot arrive from inside
    // execute().
    EXPECT_EQ(completions, 0);
    rt.stepFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(processor.isRunning());
    EXPECT_EQ(rt.runtime().frames().listenerCount(), 0u);
}

TEST_F(EnterFrameProcessorTest, SpendsTheBudgetPerTickAndMovesThroughTheQueueInOrder) {
    EnterFrameProcessor processor(10);
    processor.addTarget(target("a", 3, 4));
    processor.addTarget(target("b", 2, 4));
    processor.onComplete([&] { ++completions; }).execute();

    using Calls = std::vector<std::string>;
    EXPECT_EQ(tick(), (Calls{"a", "a", "a"}));  // 4 + 4 < 10, 12 >= 10
    // The budget is checked between steps: b ends at 8 of 10, the queue is then empty, and
    // completion comes in this same tick rather than the next.
    EXPECT_EQ(tick(), (Calls{"b", "b"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tick(), Calls{});
    EXPECT_EQ(completions, 1);
}

TEST_F(EnterFrameProcessorTest, AtLeastOneStepPerTickEvenOverBudget) {
    EnterFrameProcessor processor(5);
    processor.addTarget(target("slow", 2, 50));
    processor.onComplete([&] { ++completions; }).execute();
    EXPECT_EQ(tick(), std::vector<std::string>{"slow"});
    EXPECT_EQ(completions, 0);
    // The limit can change while the processor runs, and even a limit of 0 allows one step, so the
    // queue still gets finished.
    processor.setTimeLimit(0);
    EXPECT_EQ(tick(), std::vector<std::string>{"slow"});
    EXPECT_EQ(completions, 1);
}

TEST_F(EnterFrameProcessorTest, CancelStopsWithoutCompletionAndExecuteResumes) {
    // With a budget of 1 and steps costing 1, each tick does exactly one step.
    EnterFrameProcessor processor(1);
    processor.addTarget(target("a", 3, 1));
    processor.onComplete([&] { ++completions; }).execute();
    EXPECT_EQ(tick().size(), 1u);
    processor.cancel();
    EXPECT_TRUE(tick().empty());
    EXPECT_EQ(completions, 0);
    // The queue survives cancel(): the target continues with its two remaining steps instead of
    // starting over.
    processor.execute();
    // Not tick(), which would clear the log between the frames. The empty tick above already
    // cleared it, so the two entries come from here.
    rt.stepFrames(2);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(completions, 1);
}

TEST_F(EnterFrameProcessorTest, DestroyedWhileRunningLeavesTheFrameTick) {
    {
        EnterFrameProcessor processor;
        processor.addTarget(target("a", 3, 1));
        processor.execute();
    }
    EXPECT_EQ(rt.runtime().frames().listenerCount(), 0u);
    EXPECT_TRUE(tick().empty());
}

}  // namespace

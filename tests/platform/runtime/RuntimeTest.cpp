/*
 * Checks frame listeners, timers and the manual clock without waiting for real time. Callbacks
 * append to one log or list, so a single comparison shows both what ran and in which order. The
 * tests move time themselves through advanceTime or stepFrames, and the due callbacks run inside
 * those calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ManualRuntime.h"

using namespace boltreef::platform;

namespace {

struct Listener : IFrameListener {
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onFrameAction;
    Listener(std::vector<std::string>& l, std::string n) : log(&l), name(std::move(n)) {}
    void onFrame() override {
        log->push_back(name);
        if (onFrameAction) onFrameAction();
    }
};

TEST(FrameTickerTest, ListenersChangedDuringAFrameTakeEffectOnTheNext) {
    std::vector<std::string> log;
    FrameTicker ticker;
    Listener a(log, "a"), b(log, "b"), c(log, "c");
    ticker.addListener(a);
    ticker.addListener(b);
    a.onFrameAction = [&] {
        ticker.removeListener(b);
        ticker.addListener(c);
        // Clears itself so that the second frame does not change the list again.
        a.onFrameAction = nullptr;
    };
    ticker.dispatchFrame();
    // b is removed before its turn and is skipped in this very frame, while c has to wait for the
    // next one.
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    ticker.dispatchFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "c"}));
    EXPECT_EQ(ticker.listenerCount(), 2u);
}

TEST(TimerQueueTest, TimersFireInDueOrderAndCancelledOnesNever) {
    ManualRuntime rt;
    std::vector<int> fired;
    rt.runtime().startTimer(30, [&] { fired.push_back(30); });
    auto cancelled = rt.runtime().startTimer(10, [&] { fired.push_back(-1); });
    rt.runtime().startTimer(10, [&] {
        fired.push_back(10);
        rt.runtime().startTimer(0, [&] { fired.push_back(0); });  // due at once: same pass
    });
    EXPECT_TRUE(rt.runtime().timers().cancel(cancelled));
    EXPECT_FALSE(rt.runtime().timers().cancel(cancelled));
    // Stops 1 ms short of the first due time; the 21 ms after it reach exactly 30, so both
    // remaining due times fall in one call.
    rt.advanceTime(9);
    EXPECT_TRUE(fired.empty());
    rt.advanceTime(21);
    EXPECT_EQ(fired, (std::vector<int>{10, 0, 30}));  // the 0 ms timer is due at 10
    EXPECT_EQ(rt.runtime().timers().pendingCount(), 0u);
}

TEST(RuntimeTest, ManualFramesAdvanceTheClockByOneFramePeriod) {
    ManualRuntime rt;
    std::vector<std::string> log;
    Listener frame(log, "frame");
    rt.runtime().frames().addListener(frame);
    rt.runtime().startTimer(50, [&] { log.push_back("timer"); });
    rt.stepFrames(2);  // 66.7 ms: the timer fires before the second frame
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "timer", "frame"}));
    // Two frames of 1000/30 ms each.
    EXPECT_NEAR(rt.runtime().now(), 2000.0 / 30, 1e-9);
    EXPECT_TRUE(Runtime::isInstalled());
    // The listener is destroyed before rt, so it leaves the list while both still exist.
    rt.runtime().frames().removeListener(frame);
}

}  // namespace

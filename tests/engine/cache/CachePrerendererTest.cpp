#include <gtest/gtest.h>

#include "common/errors/ContractErrors.h"
#include "engine/ClipFixtures.h"
#include "engine/cache/CachePrerenderer.h"
#include "engine/cache/ClipPrerenderer.h"
#include "platform/ManualRuntime.h"

using namespace boltreef::engine;
using namespace boltreef::engine::cache;

namespace {

// Every clip kind is a 5-frame clip whose frames cost 4 ms each to draw.
class CachePrerendererTest : public ::testing::Test {
protected:
    boltreef::platform::ManualRuntime runtime;
    BitmapCache cache;
    CachePrerenderer prerenderer{cache, [this](const std::string&) { return fixtures::costlyClip(5, runtime.clock(), 4); }};
    int completions = 0;

    void SetUp() override {
        prerenderer.onComplete([this] { ++completions; });
    }
    std::size_t framesOf(const std::string& key) { return cache.getFrames(key)->size(); }
};

}  // namespace

TEST_F(CachePrerendererTest, RendersClipsInTurnASliceOfTheBudgetPerTick) {
    prerenderer.addClasses({"McA", "McB"}).setFrameTimeLimit(10);
    prerenderer.execute();
    EXPECT_TRUE(prerenderer.isRunning());
    EXPECT_EQ(framesOf("McA"), 0u);  // nothing before the first tick

    runtime.stepFrame();  // 4, 8, 12 ms: the third frame ends the slice
    EXPECT_EQ(framesOf("McA"), 3u);
    runtime.stepFrame();  // the last two of McA, then the next clip in the same slice
    EXPECT_EQ(framesOf("McA"), 5u);
    EXPECT_EQ(framesOf("McB"), 1u);

    prerenderer.setFrameTimeLimit(100);  // at once, while running
    runtime.stepFrame();
    EXPECT_EQ(framesOf("McB"), 5u);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(prerenderer.isRunning());
}

TEST_F(CachePrerendererTest, AtLeastOneFrameATickHoweverSmallTheBudget) {
    prerenderer.addClass("McA").setFrameTimeLimit(0);
    prerenderer.execute();
    runtime.stepFrames(2);
    EXPECT_EQ(framesOf("McA"), 2u);
}

TEST_F(CachePrerendererTest, CancelStopsWithoutCompletion) {
    prerenderer.addClass("McA").setFrameTimeLimit(10);
    prerenderer.cancel();  // not running: nothing to stop
    prerenderer.execute();
    runtime.stepFrame();
    prerenderer.cancel();
    EXPECT_FALSE(prerenderer.isRunning());
    runtime.stepFrames(5);
    EXPECT_EQ(framesOf("McA"), 3u);
    EXPECT_EQ(completions, 0);
}

TEST_F(CachePrerendererTest, AKeyTwiceIsRefusedAndNoClipsCompleteOnTheFirstTick) {
    prerenderer.addClass("McA");
    try {
        prerenderer.addClip("McA", fixtures::counterClip(2));
        FAIL() << "a second McA was taken";
    } catch (const boltreef::common::errors::GameError& error) {
        EXPECT_STREQ(error.what(), "Object with key='McA' is already added");
    }

    CachePrerenderer empty(cache);
    int done = 0;
    empty.onComplete([&] { ++done; });
    empty.execute();
    runtime.stepFrame();
    EXPECT_EQ(done, 1);
}

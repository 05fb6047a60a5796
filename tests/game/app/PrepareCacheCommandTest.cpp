#include <gtest/gtest.h>

#include "engine/ClipFixtures.h"
#include "engine/cache/ClipPrerenderer.h"
#include "game/app/Application.h"
#include "game/app/PrepareCacheCommand.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/ManualRuntime.h"
#include "platform/display/AnimatedClip.h"
#include "platform/symbols/SymbolLibrary.h"

using boltreef::game::app::PrepareCacheCommand;
using namespace boltreef::engine;

namespace {

// Every kind is a 2-frame clip whose frames cost 4 ms each: 74 frames in all.
class PrepareCacheCommandTest : public ::testing::Test {
protected:
    void SetUp() override { cache::ClipPrerenderer::resetStatistics(); }

    boltreef::platform::ManualRuntime runtime;
    cache::BitmapCache cache;
    std::vector<std::string> made;
    cache::CachePrerenderer::ClipFactory factory() {
        return [this](const std::string& kind) {
            made.push_back(kind);
            return fixtures::costlyClip(2, runtime.clock(), 4);
        };
    }
    PrepareCacheCommand command{cache, factory()};
    std::size_t framesInCache() {
        std::size_t frames = 0;
        for (std::string_view kind : PrepareCacheCommand::CLIP_KINDS) frames += cache.getFrames(std::string(kind))->size();
        return frames;
    }
};

}  // namespace

TEST_F(PrepareCacheCommandTest, ExecutedTwiceRendersOnceAtTheIdleBudget) {
    int completions = 0;
    command.onComplete([&] { ++completions; });
    command.execute();
    command.execute();
    EXPECT_TRUE(command.executed());
    EXPECT_EQ(made.size(), 37u);
    EXPECT_EQ(made.front(), "McNutCompleteAnim");
    EXPECT_EQ(made.back(), "McTouchBubble");
    EXPECT_EQ(command.frameTimeLimit(), PrepareCacheCommand::IDLE_TIME_LIMIT);

    runtime.stepFrame();
    EXPECT_EQ(framesInCache(), 3u);  // 10 ms a tick: three 4 ms frames
    for (int tick = 0; tick < 40 && !command.completed(); ++tick) runtime.stepFrame();
    EXPECT_TRUE(command.completed());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(framesInCache(), 74u);
    EXPECT_EQ(cache::ClipPrerenderer::statistics().total().framesRendered(), 74u);
}

TEST_F(PrepareCacheCommandTest, EnforceBeforeExecuteStartsAtTheForcedBudget) {
    command.enforce();
    EXPECT_TRUE(command.executed());
    EXPECT_FALSE(command.completed());
    EXPECT_EQ(command.frameTimeLimit(), PrepareCacheCommand::FORCE_TIME_LIMIT);
    runtime.stepFrame();
    EXPECT_EQ(framesInCache(), 25u);  // 100 ms a tick
    runtime.stepFrames(2);
    EXPECT_TRUE(command.completed());
    command.execute();  // after completion: nothing more
    EXPECT_EQ(made.size(), 37u);
}

// Whoever runs the job may drop it at any moment, also from inside its completion; frame ticks
// after that reach nothing of it.
TEST_F(PrepareCacheCommandTest, ADroppedJobIsNeverCalledAgain) {
    for (bool fromCompletion : {false, true}) {
        SCOPED_TRACE(fromCompletion ? "dropped by its completion listener" : "dropped while running");
        cache::BitmapCache fresh;
        auto job = std::make_unique<PrepareCacheCommand>(fresh, factory());
        int completions = 0;
        job->onComplete([&] {
            ++completions;
            if (fromCompletion) job.reset();
        });
        job->enforce();
        runtime.stepFrame();
        ASSERT_FALSE(job->completed());
        if (!fromCompletion) job.reset();
        runtime.stepFrames(5);  // the forced job needs three ticks
        EXPECT_EQ(job, nullptr);
        EXPECT_EQ(completions, fromCompletion ? 1 : 0);
        EXPECT_EQ(runtime.runtime().frames().listenerCount(), 0u);
    }
}

// The job makes its clips from the symbol library: a kind without a symbol would stop it at the
// level selection screen.
TEST(PrepareCacheCommandKindsTest, EveryKindIsADrawnClip) {
    const auto& library = boltreef::platform::symbols::SymbolLibrary::instance();
    for (std::string_view kind : PrepareCacheCommand::CLIP_KINDS) {
        SCOPED_TRACE(std::string(kind));
        ASSERT_TRUE(library.has(std::string(kind)));
        EXPECT_NE(std::dynamic_pointer_cast<boltreef::platform::display::AnimatedClip>(library.create(std::string(kind))),
                  nullptr);
    }
}

// The job is an application command: it reaches the one application and its data.
TEST_F(PrepareCacheCommandTest, ReachesTheApplicationLikeEveryAppCommand) {
    using boltreef::game::app::Application;
    Application::destroyInstance();
    Application::configure({"localhost", std::make_shared<boltreef::platform::storage::MemoryRecordStorage>(),
                            std::make_shared<boltreef::platform::audio::HeadlessSoundSystem>("/nonexistent")});
    EXPECT_EQ(&command.app(), &Application::instance());
    EXPECT_EQ(&command.appData(), &Application::instance().data());
    EXPECT_FALSE(Application::instance().prepareCacheCommand().executed());
    Application::destroyInstance();
}

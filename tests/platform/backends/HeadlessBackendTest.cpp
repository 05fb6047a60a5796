/*
 * Drives the backend that needs no window: it steps the clock, sends clicks at stage positions,
 * renders a picture and keeps records. Timers and records are reached through the shared Runtime
 * and Storage instances, so each test builds its backend first and uses them while it lives.
 */
#include <gtest/gtest.h>

#include "common/errors/ContractErrors.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/VectorShape.h"
#include "platform/storage/DesktopRecordStorage.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"

using namespace boltreef::platform;
using namespace boltreef::platform::display;

TEST(HeadlessBackendTest, EachStepIsOneTickOfTheVirtualClockAndMovesClips) {
    backends::headless::HeadlessBackend backend;
    auto clip = std::make_shared<AnimatedClip>();
    clip->setTotalFrames(4);
    backend.stage().addChild(clip);
    int fired = 0;
    Runtime::instance().startTimer(100, [&] { ++fired; });
    // Three ticks bring the clock to 100, about 33.33 each, so the timer falls due at the last
    // one. The clip goes from frame 1 to frame 4, its last.
    backend.step(3);
    EXPECT_NEAR(Runtime::instance().now(), 100, 1e-9);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(backend.frameCount(), 3u);
}

TEST(HeadlessBackendTest, ScriptedClickReachesTheObjectAndPictureHasTheScaledSize) {
    backends::headless::HeadlessBackend backend(2);
    auto button = std::make_shared<DisplayContainer>();
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(0, 0, 50, 50);
    button->addChild(shape);
    button->setPosition(100, 100);
    backend.stage().addChild(button);
    int clicks = 0;
    button->addEventListener(Event::CLICK, EventListener([&](Event&) { ++clicks; }));
    backend.click(120, 120);
    // Outside the button, which covers 100 to 150 both ways, so the count stays at 1.
    backend.click(20, 20);
    EXPECT_EQ(clicks, 1);
    auto picture = backend.render();
    EXPECT_EQ(picture->pixelWidth(), 1400);
    EXPECT_EQ(picture->pixelHeight(), 1050);
    // The position is in stage units: as raw pixels at scale 2 it would be stage point (60, 60),
    // outside the red square.
    EXPECT_EQ(picture->getPixel32(120, 120), 0xFFFF0000u);
}

TEST(HeadlessBackendTest, InstallsTheRecordStorageForItsLife) {
    namespace storage = boltreef::platform::storage;
    boltreef::tests::TempFolder folder;
    const storage::RecordData progress{{"activeLevelNum", std::int64_t{5}}};
    {
        backends::headless::HeadlessBackend backend(1, folder.path());
        EXPECT_EQ(&storage::Storage::instance(), &backend.recordStorage());
        storage::Storage::instance().save("settings", progress);
    }
    // The backend took its storage with it, so access throws until another one is installed.
    EXPECT_THROW(storage::Storage::instance(), boltreef::common::errors::NotInitializedError);
    // A separate storage on the same folder finds the record, so it was written to disk.
    EXPECT_EQ(storage::DesktopRecordStorage(folder.path()).load("settings"), progress);

    // Without a folder, records last as long as the backend and touch no file.
    backends::headless::HeadlessBackend backend;
    EXPECT_NE(dynamic_cast<storage::MemoryRecordStorage*>(&storage::Storage::instance()), nullptr);
}

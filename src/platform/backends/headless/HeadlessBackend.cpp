/*
 * Drives a stage from code instead of a window: scripted input goes straight to the stage, step
 * runs ticks, and render draws the stage as those calls left it. Input does not advance time, so
 * the order of input and steps decides what a run sees.
 */
#include "platform/backends/headless/HeadlessBackend.h"

#include "platform/storage/DesktopRecordStorage.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/Storage.h"

namespace boltreef::platform::backends::headless {

HeadlessBackend::HeadlessBackend(double renderScale, const std::optional<std::filesystem::path>& dataFolder)
    : storage_(dataFolder ? storage::DesktopRecordStorage::forFolder(*dataFolder)
                          : std::make_shared<storage::MemoryRecordStorage>()),
      stage_(std::make_shared<display::Stage>()) {
    storage::Storage::install(storage_);
    stage_->setRenderScale(renderScale);
    ticker_ = std::make_unique<display::StageTicker>(*stage_);
}

HeadlessBackend::~HeadlessBackend() {
    // The ticker was made from the stage, so it goes first. The storage is uninstalled last, so
    // code run by removing the children still finds it.
    ticker_.reset();
    stage_->removeChildren();
    storage::Storage::uninstall(*storage_);
}

void HeadlessBackend::step(int count) {
    for (int i = 0; i < count; ++i) {
        runtime_.stepFrame();
        ++frames_;
    }
}

void HeadlessBackend::press(double x, double y) { stage_->pointerDown(x, y); }
void HeadlessBackend::move(double x, double y) { stage_->pointerMove(x, y); }
void HeadlessBackend::release(double x, double y) { stage_->pointerUp(x, y); }

void HeadlessBackend::click(double x, double y) {
    // No tick runs between the two calls, so per-frame code does not see the pointer held.
    press(x, y);
    release(x, y);
}

void HeadlessBackend::key(int keyCode) {
    stage_->keyDown(keyCode);
    stage_->keyUp(keyCode);
}

std::shared_ptr<display::BitmapData> HeadlessBackend::render() const { return stage_->capture(); }

bool HeadlessBackend::saveScreenshot(const std::string& path) const { return render()->writePng(path); }

}  // namespace boltreef::platform::backends::headless

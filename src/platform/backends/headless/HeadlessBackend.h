#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/ManualRuntime.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/StageTicker.h"
#include "platform/storage/IRecordStorage.h"

namespace boltreef::platform::backends::headless {

// The program without a window. It is also the template of a backend: whatever
// the platform under it, a backend must
//   1. install a platform::Runtime for the program's life (here a ManualRuntime;
//      a real one needs a monotonic millisecond Clock),
//   2. own the display::Stage and a display::StageTicker made right after it,
//   3. per tick, in this order: fire due timers, dispatch the frame tick
//      (ManualRuntime::stepFrame does both), then present the stage,
//   4. turn input into Stage calls in stage units: pointerDown / pointerMove /
//      pointerUp (touch too, then pointerLeave), keyDown / keyUp with KeyCode
//      values, setActive(false / true) on focus loss / gain,
//   5. render at the output's pixel scale (Stage::renderScaleForWidth) through
//      Stage::renderTo, and keep everything measured in stage units,
//   6. install the program's record storage (storage::Storage) while it lives.
// Here the clock is virtual: each step is one tick, as fast as the CPU allows.
class HeadlessBackend {
public:
    // Saved records are files in `dataFolder` when it is given (DesktopRecordStorage::forFolder:
    // an empty path means memory, with a warning), else kept in memory only, so that test runs
    // leave the player's files alone.
    explicit HeadlessBackend(double renderScale = 1, const std::optional<std::filesystem::path>& dataFolder = {});
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    display::Stage& stage() { return *stage_; }
    const std::shared_ptr<display::Stage>& stagePointer() const { return stage_; }
    ManualRuntime& runtime() { return runtime_; }
    storage::IRecordStorage& recordStorage() { return *storage_; }
    // Ticks done so far.
    unsigned long frameCount() const { return frames_; }

    // One tick per count: the virtual clock moves 1000/30 ms, timers fire, the frame tick runs.
    void step(int count = 1);

    // Scripted input, stage units. A click is a press and a release at one point.
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void click(double x, double y);
    void key(int keyCode);
    void setActive(bool active) { stage_->setActive(active); }

    // The stage as presented now, at the render scale.
    std::shared_ptr<display::BitmapData> render() const;
    bool saveScreenshot(const std::string& path) const;

private:
    ManualRuntime runtime_;
    std::shared_ptr<storage::IRecordStorage> storage_;
    std::shared_ptr<display::Stage> stage_;
    std::unique_ptr<display::StageTicker> ticker_;
    unsigned long frames_ = 0;
};

}  // namespace boltreef::platform::backends::headless

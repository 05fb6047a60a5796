#pragma once
#include <array>
#include <memory>
#include <string>

#include "common/logging/Logger.h"
#include "platform/FrameSchedule.h"
#include "platform/Runtime.h"
#include "platform/RuntimeInstallation.h"
#include "platform/backends/web/PageBrowser.h"
#include "platform/backends/web/PageClock.h"
#include "platform/backends/web/PageLayout.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRedraw.h"
#include "platform/display/StageTicker.h"
#include "platform/storage/IRecordStorage.h"

namespace boltreef::platform::backends::web {

// The stage in a web page's canvas (see the headless backend for what a backend provides).
// The browser drives the loop: every animation frame runs the ticks due on the fixed
// 30-per-second schedule (the desktop's catch-up rule) and presents the stage when it
// changed. Mouse, pen and touch become pointer events, keys key events, focus and page
// visibility activate / deactivate. The canvas follows the window (PageLayout) at the device
// pixel ratio, at most 2. While it lives, the program's record storage is the browser's local
// storage (process memory, with a warning, where the browser gives none).
// One instance at a time; it must outlive run(), which returns at once (keep it on the heap).
class WebBackend {
public:
    WebBackend();
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    display::Stage& stage() { return *stage_; }
    Runtime& runtime() { return runtime_; }
    const PageLayout& layout() const { return layout_; }

    // The address of the page (the program's load address).
    std::string pageAddress() const;
    // Takes the page's input and hands the frame loop to the browser.
    void run();

    // From the page (page/library.js), through the exported functions in WebBackend.cpp.
    void onPointer(int phase, double canvasX, double canvasY, bool touch);
    bool onKey(bool down, int browserKeyCode);
    void onFocus(bool active);
    void onResize(double windowWidth, double windowHeight, double devicePixelRatio, bool touch);
    void onAnimationFrame();

    // Median milliseconds of the last frames that did work (ticks and drawing), for the
    // page's own measurements; 0 before the first.
    double medianFrameMs() const;
    // Forgets the frames so far: the median then covers only what follows.
    void resetFrameCosts() { frameCostCount_ = 0; }

private:
    void present();

    PageClock clock_;
    Runtime runtime_;
    RuntimeInstallation installation_;
    std::shared_ptr<storage::IRecordStorage> storage_;
    std::shared_ptr<display::Stage> stage_;
    std::unique_ptr<display::StageTicker> ticker_;
    std::shared_ptr<PageBrowser> browser_;
    std::unique_ptr<FrameSchedule> schedule_;
    PageLayout layout_;
    std::shared_ptr<display::BitmapData> frame_;
    display::StageRedraw redraw_;
    // Areas uploaded one by one while they cover under this share of the rectangle holding them.
    static constexpr double UPLOAD_SHARE = 0.7;
    std::array<int, 4 * display::StageRedraw::MAX_AREAS> uploads_{};
    bool layoutChanged_ = true;
    std::array<double, 256> frameCosts_{};  // a ring: no allocation per frame
    std::size_t frameCostCount_ = 0;
    common::logging::Logger logger_{
        common::logging::LogSender::ofClass("boltreef::platform::backends::web::WebBackend")};
};

}  // namespace boltreef::platform::backends::web

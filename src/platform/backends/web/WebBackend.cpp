/*
 * Runs the game inside a web page. JavaScript calls the exported C functions at the end, which
 * pass resizes, pointer, key and focus events to the one live backend, while the browser's
 * animation frames call onAnimationFrame to run the ticks due and present. A resize only records a
 * layout and sets layoutChanged_; the next present applies it. That method redraws into frame_ and
 * hands JavaScript the pixels with the rectangles that changed.
 */
#include "platform/backends/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>

#include "common/errors/ContractErrors.h"
#include "common/logging/Log.h"
#include "platform/GuardedCall.h"
#include "platform/backends/web/BrowserLocalStorage.h"
#include "platform/backends/web/LocalStorageRecordStorage.h"
#include "platform/display/KeyEvent.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/Storage.h"
#include "platform/utils/BrowserUtil.h"
#include "platform/utils/LoggingBrowser.h"

// page/library.js
extern "C" {
void boltreef_page_install();
void boltreef_page_apply_layout(double left, double top, double width, double height, int pixelWidth, int pixelHeight,
                                int turnHint);
// `boxes`: `count` rectangles (left, top, right, bottom) of pixels that changed.
void boltreef_page_present(const void* pixels, int width, int height, int stride, const int* boxes, int count);
}

namespace boltreef::platform::backends::web {

namespace {

// The live backend, or null. The exported functions find it here and do nothing while it is null.
WebBackend* running = nullptr;

// The browser's keyCode to the game's: letters, digits, Backspace, Enter, Space and the
// arrows share their codes; the rest of the keyboard does not reach the game.
int toKeyCode(int browserKeyCode) {
    using namespace display;
    if ((browserKeyCode >= 'A' && browserKeyCode <= 'Z') || (browserKeyCode >= '0' && browserKeyCode <= '9')) {
        return browserKeyCode;
    }
    switch (browserKeyCode) {
        case KeyCode::BACKSPACE: case KeyCode::TAB: case KeyCode::ENTER: case KeyCode::SHIFT: case KeyCode::CONTROL:
        case KeyCode::ALT: case KeyCode::ESCAPE: case KeyCode::SPACE: case KeyCode::LEFT: case KeyCode::UP:
        case KeyCode::RIGHT: case KeyCode::DOWN: case KeyCode::DELETE:
            return browserKeyCode;
        // 0 marks a key the game does not get; onKey then returns false without touching the
        // stage.
        default: return 0;
    }
}

}  // namespace

namespace {
std::shared_ptr<storage::IRecordStorage> pageStorage() {
    if (BrowserLocalStorage::isAvailable()) {
        return std::make_shared<LocalStorageRecordStorage>(std::make_unique<BrowserLocalStorage>());
    }
    common::logging::Log::warn("The browser gives this page no local storage: progress lasts until the page closes");
    return std::make_shared<storage::MemoryRecordStorage>();
}
}  // namespace

WebBackend::WebBackend()
    : runtime_(clock_), installation_(runtime_), storage_(pageStorage()), stage_(std::make_shared<display::Stage>()),
      browser_(std::make_shared<PageBrowser>()) {
    // Checked before running and the storage are set. The destructor does not run after a throwing
    // constructor, so a refused second backend leaves both as the first one set them.
    if (running) throw common::errors::AlreadyInitializedError("A web backend already runs in this page");
    running = this;
    storage::Storage::install(storage_);
    ticker_ = std::make_unique<display::StageTicker>(*stage_);
    utils::BrowserUtil::setBrowser(browser_);
}

WebBackend::~WebBackend() {
    // The loop holds a raw pointer to this object, so it must stop before anything is torn down.
    emscripten_cancel_main_loop();
    // Replaced only if this backend's browser is still the current one; one set later by other
    // code stays.
    if (&utils::BrowserUtil::browser() == browser_.get()) utils::BrowserUtil::setBrowser(std::make_shared<utils::LoggingBrowser>());
    ticker_.reset();
    stage_->removeChildren();
    storage::Storage::uninstall(*storage_);
    running = nullptr;
}

std::string WebBackend::pageAddress() const { return browser_->pageAddress().value_or("file:///"); }

void WebBackend::run() {
    // Must exist before the loop starts, since onAnimationFrame uses it unchecked. The first
    // argument is the tick length: 30 frames per second give 33.3 ms.
    schedule_ = std::make_unique<FrameSchedule>(1000.0 / runtime_.frameRate(), runtime_.now());
    boltreef_page_install();  // applies the first layout
    present();
    // 0 frames per second: the browser's animation frames drive the loop.
    emscripten_set_main_loop_arg([](void* self) { static_cast<WebBackend*>(self)->onAnimationFrame(); }, this, 0, false);
}

void WebBackend::onAnimationFrame() {
    const double start = clock_.milliseconds();
    const int due = schedule_->ticksDue(runtime_.now());
    // Ticks owed are made up here, timers before the frame tick each time. With 3 due, both run
    // three times but the stage is presented once.
    for (int i = 0; i < due; ++i) {
        guardedCall(logger_, [&] { runtime_.fireDueTimers(); });
        guardedCall(logger_, [&] { runtime_.frames().dispatchFrame(); });
    }
    // Between ticks, a new layout or an invalidated stage still gets presented; otherwise the
    // frame does nothing and records no cost. takeInvalidation is asked only when the first two
    // conditions are false.
    if (due > 0 || layoutChanged_ || stage_->takeInvalidation()) {
        present();
        // A ring of the latest costs: the count keeps growing and its remainder picks the slot, so
        // with 256 slots the 257th cost overwrites slot 0.
        frameCosts_[frameCostCount_++ % frameCosts_.size()] = clock_.milliseconds() - start;
    }
}

double WebBackend::medianFrameMs() const {
    // Until the ring has filled once, only its first count slots hold measurements.
    const std::size_t count = std::min(frameCostCount_, frameCosts_.size());
    if (count == 0) return 0;
    // Sorted in a copy, because nth_element reorders its input and the ring must keep its order.
    // For an even count this gives the upper middle: index 2 of 4.
    std::array<double, 256> sorted = frameCosts_;
    std::nth_element(sorted.begin(), sorted.begin() + count / 2, sorted.begin() + count);
    return sorted[count / 2];
}

void WebBackend::present() {
    // Remembered because the flag is cleared below, and a new layout later forces the whole frame
    // to be sent.
    const bool relaidOut = layoutChanged_;
    if (layoutChanged_) {
        layoutChanged_ = false;
        boltreef_page_apply_layout(layout_.left(), layout_.top(), layout_.width(), layout_.height(), layout_.pixelWidth(),
                                   layout_.pixelHeight(), layout_.showsTurnHint() ? 1 : 0);
        stage_->setRenderScale(layout_.renderScale());
        // A resize that leaves the render scale unchanged keeps the buffer and only moves or
        // resizes the canvas.
        if (!frame_ || frame_->pixelScale() != stage_->renderScale()) {
            frame_ = std::make_shared<display::BitmapData>(display::Stage::WIDTH, display::Stage::HEIGHT, false,
                                                           0xFF000000, stage_->renderScale());
        }
    }
    // The buffer is made only while a layout is applied, so before the first one there is nothing
    // to draw into.
    if (!frame_) return;
    redraw_.render(*stage_, *frame_);
    // Only what changed goes to the texture: the areas drawn, or the rectangle holding them when
    // they fill most of it (each upload has its cost); a frame where nothing changed is not shown
    // again (the canvas keeps it), unless the canvas itself changed.
    display::StageRedraw::Area bounds = redraw_.changedBounds();
    if (relaidOut) bounds = {0, 0, frame_->pixelWidth(), frame_->pixelHeight()};
    if (bounds.empty()) return;
    int count = 0;
    long drawn = 0;
    for (const auto& area : redraw_.areas()) drawn += static_cast<long>(area.width()) * area.height();
    // Two 10x10 areas at opposite corners of 100x100 bounds draw 200 of 10000 pixels, so they go
    // separately if UPLOAD_SHARE is above 0.02. Otherwise the bounds go as one rectangle.
    const bool byArea = !relaidOut && redraw_.areas().size() <= display::StageRedraw::MAX_AREAS &&
                        drawn < UPLOAD_SHARE * static_cast<double>(bounds.width()) * bounds.height();
    auto add = [&](const display::StageRedraw::Area& area) {
        // count counts ints, four per rectangle, hence the division by 4 when presenting.
        for (int value : {area.left, area.top, area.right, area.bottom}) uploads_[static_cast<std::size_t>(count++)] = value;
    };
    if (byArea) {
        for (const auto& area : redraw_.areas()) add(area);
    } else {
        add(bounds);
    }
    boltreef_page_present(frame_->pixels(), frame_->pixelWidth(), frame_->pixelHeight(), frame_->strideInPixels(), uploads_.data(),
                          count / 4);
}

void WebBackend::onPointer(int phase, double canvasX, double canvasY, bool touch) {
    const double x = layout_.stageX(canvasX), y = layout_.stageY(canvasY);
    // The mouse is pointer 0 and every touch is pointer 1, so several fingers are not told apart
    // here.
    const int id = touch ? 1 : 0;
    guardedCall(logger_, [&] {
        switch (phase) {
            case 0: stage_->pointerDown(x, y, id); break;
            case 1: stage_->pointerMove(x, y, id); break;
            case 2:
                stage_->pointerUp(x, y, id);
                if (touch) stage_->pointerLeave();  // a lifted finger hovers over nothing
                break;
            // Any other phase means the pointer left; its coordinates are ignored.
            default: stage_->pointerLeave(); break;
        }
    });
}

// Returns true only for the keys listed at the end. A letter reaches the stage too but returns
// false.
bool WebBackend::onKey(bool down, int browserKeyCode) {
    const int code = toKeyCode(browserKeyCode);
    if (code == 0) return false;
    guardedCall(logger_, [&] { down ? stage_->keyDown(code) : stage_->keyUp(code); });
    // Backspace, Space and the arrows would go back a page or scroll it.
    return code == display::KeyCode::BACKSPACE || code == display::KeyCode::SPACE ||
           (code >= display::KeyCode::LEFT && code <= display::KeyCode::DOWN);
}

void WebBackend::onFocus(bool active) {
    guardedCall(logger_, [&] { stage_->setActive(active); });
}

void WebBackend::onResize(double windowWidth, double windowHeight, double devicePixelRatio, bool touch) {
    // Only stored here, so several resizes before the next animation frame cost one relayout and
    // the last one wins. Pointer conversion uses the new layout at once.
    layout_ = PageLayout::fit(windowWidth, windowHeight, devicePixelRatio, touch);
    layoutChanged_ = true;
}

}  // namespace boltreef::platform::backends::web

// Called by page/library.js.
extern "C" {
// EMSCRIPTEN_KEEPALIVE keeps these functions in the build and callable from JavaScript, though no
// C++ code here calls them. Flags cross as ints, and nonzero means true.
EMSCRIPTEN_KEEPALIVE void boltreef_page_pointer(int phase, double x, double y, int touch) {
    if (auto* backend = boltreef::platform::backends::web::running) backend->onPointer(phase, x, y, touch != 0);
}
EMSCRIPTEN_KEEPALIVE int boltreef_page_key(int down, int keyCode) {
    auto* backend = boltreef::platform::backends::web::running;
    return backend && backend->onKey(down != 0, keyCode) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void boltreef_page_focus(int active) {
    if (auto* backend = boltreef::platform::backends::web::running) backend->onFocus(active != 0);
}
EMSCRIPTEN_KEEPALIVE double boltreef_page_median_frame_ms() {
    auto* backend = boltreef::platform::backends::web::running;
    // 0 can mean no backend or no frame measured yet.
    return backend ? backend->medianFrameMs() : 0;
}
EMSCRIPTEN_KEEPALIVE void boltreef_page_reset_frame_costs() {
    if (auto* backend = boltreef::platform::backends::web::running) backend->resetFrameCosts();
}
EMSCRIPTEN_KEEPALIVE void boltreef_page_resize(double width, double height, double ratio, int touch) {
    if (auto* backend = boltreef::platform::backends::web::running) backend->onResize(width, height, ratio, touch != 0);
}
}

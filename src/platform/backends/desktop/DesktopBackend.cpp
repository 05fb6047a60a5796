/*
 * Runs the game in an SDL window: input goes to the stage, timers and frames advance on a
 * schedule, and the stage is drawn into a bitmap that is scaled onto the window. run() opens the
 * window if needed, then repeats events, due ticks, drawing and a wait until it is told to quit.
 * updateLayout() keeps the sizes that toStage() and present() share, so it has to follow every
 * change of the window's size.
 */
#include "platform/backends/desktop/DesktopBackend.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "common/logging/Logger.h"
#include "platform/GuardedCall.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/storage/DesktopRecordStorage.h"
#include "platform/storage/Storage.h"
#include "platform/utils/BrowserUtil.h"
#include "platform/utils/LoggingBrowser.h"

namespace boltreef::platform::backends::desktop {

namespace {

common::logging::Logger& logger() {
    static common::logging::Logger instance{
        common::logging::LogSender::ofClass("boltreef::platform::backends::desktop::DesktopBackend")};
    return instance;
}

// SDL key to the game's key codes (letters upper case, digits and punctuation as they are).
int toKeyCode(SDL_Keycode key) {
    // Must come before the ASCII test below, which would pass 'a' on as 97 instead of 65.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<int>(key - SDLK_a + 'A');
    if (key >= 0 && key < 128) return static_cast<int>(key);  // Backspace 8, Enter 13, Escape 27, Space 32 ...
    switch (key) {
        case SDLK_LEFT: return display::KeyCode::LEFT;
        case SDLK_UP: return display::KeyCode::UP;
        case SDLK_RIGHT: return display::KeyCode::RIGHT;
        case SDLK_DOWN: return display::KeyCode::DOWN;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return display::KeyCode::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return display::KeyCode::CONTROL;
        case SDLK_LALT:
        case SDLK_RALT: return display::KeyCode::ALT;
        case SDLK_AC_BACK: return display::KeyCode::BACK;
        case SDLK_F11: return display::KeyCode::F11;
        // 0 stands for a key without a game code; handle() passes nothing on for it.
        default: return 0;
    }
}

}  // namespace

DesktopBackend::DesktopBackend(DesktopOptions options)
    : options_(std::move(options)), runtime_(clock_), installation_(runtime_),
      storage_(storage::DesktopRecordStorage::forFolder(storage::DesktopRecordStorage::resolveDataFolder(options_.dataDir))),
      stage_(std::make_shared<display::Stage>()) {
    storage::Storage::install(storage_);
    ticker_ = std::make_unique<display::StageTicker>(*stage_);
}

DesktopBackend::~DesktopBackend() {
    // Back to the logging default, unless something else has taken over meanwhile.
    if (browser_ && &utils::BrowserUtil::browser() == browser_.get()) {
        utils::BrowserUtil::setBrowser(std::make_shared<utils::LoggingBrowser>());
    }
    // The ticker goes before the stage is emptied, since it was built on that stage. SDL objects
    // go in reverse order of creation: destroying a renderer also frees its textures, so the
    // texture cannot come after it, and SDL_Quit comes last.
    ticker_.reset();
    stage_->removeChildren();
    storage::Storage::uninstall(*storage_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

// On failure the reason is in error_, and whatever was created up to then stays in the members for
// the destructor to free.
bool DesktopBackend::open() {
    // Asks for linear filtering when the picture is scaled. SDL reads this hint as a texture is
    // created, so it has to be set before updateLayout() makes one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    if (!browser_) {
        browser_ = std::make_shared<SdlBrowser>();
        utils::BrowserUtil::setBrowser(browser_);
    }
    SDL_DisableScreenSaver();  // a game keeps the screen awake while it runs
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.windowWidth, options_.windowHeight, flags);
    if (!window_) {
        error_ = SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried, and error_ is set only if that
    // fails too.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = SDL_GetError();
        return false;
    }
    if (options_.logInput) installInputLog();
    // Needs both window and renderer. It makes the first bitmap and texture, without which
    // present() draws nothing.
    updateLayout();
    return true;
}

void DesktopBackend::installInputLog() {
    auto log = [](display::Event& event) {
        auto* pointer = dynamic_cast<display::PointerEvent*>(&event);
        // An event without a target prints an empty name. The reference keeps the temporary string
        // alive until the lambda ends.
        const std::string& target = event.target() ? event.target()->name() : std::string();
        if (pointer) {
            std::fprintf(stderr, "input: %s %.1f %.1f target=%s\n", event.type().c_str(), pointer->stageX(),
                         pointer->stageY(), target.c_str());
        } else if (auto* key = dynamic_cast<display::KeyEvent*>(&event)) {
            std::fprintf(stderr, "input: %s %d\n", event.type().c_str(), key->keyCode());
        } else {
            std::fprintf(stderr, "input: %s\n", event.type().c_str());
        }
    };
    // One listener serves all the types below. Pointer moves are not among them, so hovering
    // prints nothing.
    display::EventListener listener(log);
    for (const char* type : {display::Event::POINTER_DOWN, display::Event::POINTER_UP, display::Event::CLICK,
                             display::Event::KEY_DOWN, display::Event::KEY_UP, display::Event::ACTIVATE,
                             display::Event::DEACTIVATE}) {
        stage_->addEventListener(type, listener, true);
    }
}

void DesktopBackend::updateLayout() {
    // The window size is in points and the output size in pixels; on a HiDPI screen they differ,
    // and toStage() needs both.
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    // With no output area, the stage's rectangle, the scale and the bitmap keep their last values,
    // so no empty bitmap is made.
    if (outputW_ <= 0 || outputH_ <= 0) return;
    if (options_.letterbox) {
        // The smaller ratio lets the whole stage fit, and the space left over is split into equal
        // bars. With an output 1000 pixels wide and destW_ at 800, destX_ is 100.
        double fit = std::min(double(outputW_) / display::Stage::WIDTH, double(outputH_) / display::Stage::HEIGHT);
        destW_ = static_cast<int>(std::lround(display::Stage::WIDTH * fit));
        destH_ = static_cast<int>(std::lround(display::Stage::HEIGHT * fit));
        destX_ = (outputW_ - destW_) / 2;
        destY_ = (outputH_ - destH_) / 2;
    } else {
        destX_ = destY_ = 0;
        destW_ = outputW_;
        destH_ = outputH_;
    }
    double scale = display::Stage::renderScaleForWidth(destW_);
    stage_->setRenderScale(scale);
    // Compared with the scale the stage reports back, not with the one passed in. Bitmap and
    // texture are replaced together because present() uploads rows of the bitmap's width; a resize
    // that leaves the scale alone keeps both.
    if (!frame_ || frame_->pixelScale() != stage_->renderScale()) {
        frame_ = std::make_shared<display::BitmapData>(display::Stage::WIDTH, display::Stage::HEIGHT, false, 0xFF000000,
                                                       stage_->renderScale());
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     frame_->pixelWidth(), frame_->pixelHeight());
    }
}

// With a window 800 points wide, an output of 1600 pixels, destX_ 100 and destW_ 1400, x = 400
// becomes pixel 800 and then (800 - 100) / 1400, half the stage's width. Points on the bars are
// not refused: left of the stage, stageX is negative. Returns false, with the results unset, while
// a size is missing.
bool DesktopBackend::toStage(double windowX, double windowY, double& stageX, double& stageY) const {
    if (windowW_ <= 0 || windowH_ <= 0 || destW_ <= 0 || destH_ <= 0) return false;
    // Window points to output pixels (HiDPI), then into the stage's rectangle.
    double px = windowX * outputW_ / windowW_, py = windowY * outputH_ / windowH_;
    stageX = (px - destX_) * display::Stage::WIDTH / destW_;
    stageY = (py - destY_) * display::Stage::HEIGHT / destH_;
    return true;
}

void DesktopBackend::toggleFullscreen() {
    // The desktop flag includes the bit of plain fullscreen, so either mode counts as full.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Done at once, so events handled before SDL's own size notice already use the new layout.
    updateLayout();
}

void DesktopBackend::handle(const SDL_Event& e) {
    double sx, sy;
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            // One resize can bring both notices; the second run finds the scale unchanged and
            // keeps the bitmap.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) updateLayout();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage_->setActive(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) stage_->setActive(true);
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) stage_->pointerLeave();
            break;
        case SDL_APP_WILLENTERBACKGROUND: stage_->setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: stage_->setActive(true); break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also makes mouse events out of touches. They are skipped here and in the cases
            // below, as the finger events already deliver them and each tap would count twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                toStage(e.button.x, e.button.y, sx, sy)) {
                stage_->pointerDown(sx, sy);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                toStage(e.button.x, e.button.y, sx, sy)) {
                stage_->pointerUp(sx, sy);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && toStage(e.motion.x, e.motion.y, sx, sy)) stage_->pointerMove(sx, sy);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Finger positions are fractions of the window: 0.25 in a window 800 points wide is
            // 200 points, the unit toStage() takes.
            if (toStage(e.tfinger.x * windowW_, e.tfinger.y * windowH_, sx, sy)) {
                if (e.type == SDL_FINGERDOWN) stage_->pointerDown(sx, sy, 1);
                if (e.type == SDL_FINGERMOTION) stage_->pointerMove(sx, sy, 1);
                if (e.type == SDL_FINGERUP) {
                    // The release goes first, so the stage gets it at the finger's position before
                    // the pointer leaves.
                    stage_->pointerUp(sx, sy, 1);
                    stage_->pointerLeave();  // a lifted finger hovers over nothing
                }
            }
            break;
        case SDL_KEYDOWN: {
            SDL_Keycode key = e.key.keysym.sym;
            // F11 and Alt+Enter are used up here, so the stage gets no key-down for them. Repeats
            // are ignored, or holding the key would keep switching the mode; for other keys,
            // repeats do reach the stage.
            if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
                if (!e.key.repeat) toggleFullscreen();
                break;
            }
            if (int code = toKeyCode(key)) stage_->keyDown(code);
            break;
        }
        case SDL_KEYUP:
            if (int code = toKeyCode(e.key.keysym.sym)) stage_->keyUp(code);
            break;
        default: break;
    }
}

void DesktopBackend::present() {
    // Both are null until updateLayout() has seen an output with an area.
    if (!frame_ || !texture_) return;
    redraw_.render(*stage_, *frame_);
    // Only the rows that changed go to the texture.
    const display::StageRedraw::Area changed = redraw_.changedBounds();
    if (!changed.empty()) {
        // SDL is given whole rows, so only the top and height of the changed area count. The
        // source starts `top` rows down, and the pitch is in bytes: a stride of 1000 pixels is
        // 4000.
        const SDL_Rect rows{0, changed.top, frame_->pixelWidth(), changed.height()};
        const int stride = frame_->strideInPixels();
        SDL_UpdateTexture(texture_, &rows, frame_->pixels() + static_cast<std::ptrdiff_t>(changed.top) * stride, stride * 4);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The back buffer's content is undefined after each present, so the whole output is cleared
    // and the stage copied again even when no row changed. This also paints the bars black.
    SDL_RenderClear(renderer_);
    SDL_Rect dest{destX_, destY_, destW_, destH_};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    if (options_.captureAfterFrames > 0 && ticks_ >= static_cast<unsigned long>(options_.captureAfterFrames) &&
        !options_.captureFile.empty()) {
        // Read before SDL_RenderPresent, after which the back buffer can no longer be relied on.
        // Clearing the name makes this a single attempt, even a failed one, and ends the tick
        // limit in run().
        if (!saveCapture(options_.captureFile)) logger().error("Cannot save the window capture to", options_.captureFile);
        options_.captureFile.clear();
    }
    SDL_RenderPresent(renderer_);
}

bool DesktopBackend::saveCapture(const std::string& path) {
    // What the window shows, read back from the renderer (output pixels, the stage's rectangle).
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, destW_, destH_);
    cairo_surface_flush(surface);
    SDL_Rect area{destX_, destY_, destW_, destH_};
    bool ok = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface),
                                   cairo_image_surface_get_stride(surface)) == 0;
    cairo_surface_mark_dirty(surface);
    ok = ok && cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

namespace {
template <class F>
void guarded(F&& callback) {
    guardedCall(logger(), std::forward<F>(callback));
}
}  // namespace

// Returns 1 when the window cannot be opened and 0 after a normal end. A window already opened
// through open() is used as it is.
int DesktopBackend::run() {
    if (!window_ && !open()) {
        logger().error("Cannot open the window:", error_);
        return 1;
    }
    FrameSchedule schedule(1000.0 / runtime_.frameRate(), runtime_.now());
    // Draws the first picture before any tick, so the window does not stay blank until one is due.
    present();
    while (!quit_) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) guarded([&] { handle(event); });
        // After a quit event no further tick runs and nothing more is drawn.
        if (quit_) break;
        int due = schedule.ticksDue(runtime_.now());
        if (!options_.captureFile.empty() && options_.captureAfterFrames > 0) {
            // Land exactly on the capture tick, so the picture is that tick's.
            long left = options_.captureAfterFrames - static_cast<long>(ticks_);
            // With a capture at 100, ticks_ at 98 and 5 ticks due, only 2 run; present() then sees
            // exactly 100 and saves.
            if (left >= 0 && due > left) due = static_cast<int>(left);
        }
        for (int i = 0; i < due; ++i) {
            // Timers run before the frame of the same tick, so the frame sees what they changed.
            // Each has its own guarded call.
            guarded([&] { runtime_.fireDueTimers(); });
            guarded([&] { runtime_.frames().dispatchFrame(); });
            ++ticks_;
        }
        // However many ticks ran, they share one drawing. With none due, it is drawn only if the
        // stage reports an invalidation.
        if (due > 0 || stage_->takeInvalidation()) present();
        // Tested after drawing, so the last tick is still shown, and captured if asked for.
        if (options_.quitAfterFrames > 0 && ticks_ >= static_cast<unsigned long>(options_.quitAfterFrames)) break;
        double wait = schedule.waitMs(runtime_.now());
        if (wait >= 1) {
            // Waiting on the event queue lets input wake the loop early. The wait removes the
            // event from the queue, so it must be handled here. Cutting 15.8 to 15 ms wakes the
            // loop before the next tick rather than after it; below 1 ms it does not wait at all.
            if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) guarded([&] { handle(event); });
        }
    }
    return 0;
}

}  // namespace boltreef::platform::backends::desktop

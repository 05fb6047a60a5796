#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Runtime.h"
#include "platform/RuntimeInstallation.h"
#include "platform/FrameSchedule.h"
#include "platform/backends/desktop/SdlBrowser.h"
#include "platform/backends/desktop/SteadyClock.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRedraw.h"
#include "platform/display/StageTicker.h"
#include "platform/storage/IRecordStorage.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace boltreef::platform::backends::desktop {

struct DesktopOptions {
    std::string title = "Bolt Reef";
    int windowWidth = 800;   // window points; 4:3 like the stage
    int windowHeight = 600;
    bool letterbox = false;  // keep the stage's aspect ratio (bars) instead of stretching
    bool fullscreen = false;
    bool logInput = false;   // pointer and key events that reach the stage, on stderr
    int captureAfterFrames = 0;  // save the presented picture after this many ticks (0: never)
    std::string captureFile;
    int quitAfterFrames = 0;  // 0: run until the window closes
    // Saved records: files in this folder, else where DesktopRecordStorage::resolveDataFolder finds.
    std::optional<std::filesystem::path> dataDir;
};

// The stage in a resizable SDL2 window (see the headless backend for what a backend provides).
// Mouse and touch become pointer events, focus changes activate / deactivate; F11 or
// Alt+Enter toggles fullscreen. Ticks run at 30 per second on a fixed schedule. Saved records
// are files (DesktopRecordStorage), installed as the program's storage while the backend lives.
class DesktopBackend {
public:
    explicit DesktopBackend(DesktopOptions options = {});
    ~DesktopBackend();
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Opens the window and makes links open in the user's browser; false (with the reason
    // in error()) when there is no display.
    bool open();
    const std::string& error() const { return error_; }
    display::Stage& stage() { return *stage_; }
    Runtime& runtime() { return runtime_; }
    // Runs until the window closes (or quitAfterFrames). Returns the process exit code.
    int run();
    void requestQuit() { quit_ = true; }

private:
    void handle(const SDL_Event& event);
    void present();
    void updateLayout();
    bool toStage(double windowX, double windowY, double& stageX, double& stageY) const;
    void toggleFullscreen();
    bool saveCapture(const std::string& path);
    void installInputLog();

    DesktopOptions options_;
    SteadyClock clock_;
    Runtime runtime_;
    RuntimeInstallation installation_;
    std::shared_ptr<storage::IRecordStorage> storage_;
    std::shared_ptr<display::Stage> stage_;
    std::unique_ptr<display::StageTicker> ticker_;
    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::shared_ptr<display::BitmapData> frame_;
    display::StageRedraw redraw_;
    std::shared_ptr<SdlBrowser> browser_;  // BrowserUtil's browser while the window is open
    bool sdlStarted_ = false;
    bool quit_ = false;
    unsigned long ticks_ = 0;
    // Where the stage sits in the output, in output pixels, and the window's size in points.
    int destX_ = 0, destY_ = 0, destW_ = 0, destH_ = 0;
    int outputW_ = 0, outputH_ = 0, windowW_ = 0, windowH_ = 0;
};

}  // namespace boltreef::platform::backends::desktop

#pragma once
#include <string>

#include "app/ShellOptions.h"
#include "platform/backends/desktop/DesktopBackend.h"

namespace boltreef::app {

// The game itself: in the window from the splash on, or headless up to one screen or dialog for
// its picture. Both return the process's exit status.
class GameRun {
public:
    static int runWindow(const platform::backends::desktop::DesktopOptions& window, bool mute, bool debug);
    // No saved progress is read or written.
    static int runHeadlessScreen(const ShellOptions::Screen& screen, double scale, int extraTicks, const std::string& screenshot);
};

}  // namespace boltreef::app

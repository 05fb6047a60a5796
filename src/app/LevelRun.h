#pragma once
#include <string>

#include "app/LevelOptions.h"
#include "platform/backends/desktop/DesktopBackend.h"

namespace boltreef::app {

// Plays a level from the command line: headless (checks, traces, screenshots, the solver) or in the
// window. Both return the process's exit status (2 for bad input).
class LevelRun {
public:
    static int runHeadless(const LevelOptions& options, double scale, const std::string& screenshot);
    static int runWindow(const LevelOptions& options, const platform::backends::desktop::DesktopOptions& window, bool mute);
};

}  // namespace boltreef::app

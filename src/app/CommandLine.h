#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/LevelOptions.h"
#include "app/ShellOptions.h"
#include "platform/backends/desktop/DesktopBackend.h"

namespace boltreef::app {

// What the command line asks for.
struct Options {
    bool headless = false;
    std::string symbol;
    std::optional<int> frame;
    bool sheet = false;
    double scale = 1;
    int frames = 0;
    std::string screenshot;
    std::vector<std::pair<double, double>> clicks;
    std::string sound;
    std::optional<std::filesystem::path> dataDir;
    bool mute = false;
    platform::backends::desktop::DesktopOptions window;
    LevelOptions level;  // playing a level
    ShellOptions shell;  // the game itself, and the pictures of its screens
};

// Reads the command line strictly: every number must be a plain decimal number in its range
// (no "0x8", " 2", "nan" or "800x600junk"), every name non-empty.
class CommandLine {
public:
    // Tick counts stop at one hour of play (30 ticks a second).
    static constexpr int MAX_TICKS = 108000;
    static constexpr double MIN_SCALE = 0.1, MAX_SCALE = 8;
    static constexpr int MAX_WINDOW_SIDE = 16384;

    enum class Action { RUN, HELP, LIST_SYMBOLS, FAIL };

    struct Result {
        Action action = Action::RUN;
        Options options;
        std::string error;  // FAIL: what is wrong, one line
    };

    static Result parse(int argc, const char* const* argv);
    static Result parse(const std::vector<std::string>& arguments);  // without the program name

    static std::string helpText();
    // The one line written to stderr for a FAIL, and the exit status that goes with it.
    static std::string errorLine(const std::string& error) { return "boltreef: " + error + " (see --help)"; }
    static constexpr int BAD_USAGE_STATUS = 2;
    // An argument quoted in an error line, control characters replaced: the line stays one line.
    static std::string printable(std::string_view text);
};

}  // namespace boltreef::app

/*
 * Turns the argument list into a set of options and an action: run, show help, list symbols or
 * fail. A single pass from left to right reads each option with its value, offers arguments it
 * does not know to the level options and then to the shell options, and stops at the first bad
 * one. Rules about combinations are checked after the pass, so they do not depend on the order of
 * the options. Nothing is printed here: the error text travels back in the result.
 */
#include "app/CommandLine.h"

#include <limits>
#include <string_view>

#include "common/utils/NumberReader.h"
#include "platform/display/Stage.h"

namespace boltreef::app {

namespace {

using common::utils::NumberReader;

// Both bounds are allowed values. Text that is no number and a number out of range both give
// nullopt, so a caller needs one message for the two cases.
std::optional<int> readIntIn(std::string_view text, int low, int high) {
    std::optional<int> value = NumberReader::readInt(text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

// "X,Y" on the stage.
std::optional<std::pair<double, double>> readStagePoint(std::string_view text) {
    // Splits at the first comma: "350,200" gives 350 and 200, while in "1,2,3" the second part is
    // "2,3" and is left to the number reader to judge.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::optional<double> x = NumberReader::readReal(text.substr(0, comma));
    std::optional<double> y = NumberReader::readReal(text.substr(comma + 1));
    using platform::display::Stage;
    // The edges belong to the stage, so 0,0 and the far corner are both accepted.
    if (!x || !y || *x < 0 || *x > Stage::WIDTH || *y < 0 || *y > Stage::HEIGHT) return std::nullopt;
    return std::pair{*x, *y};
}

// "WxH", each side 1 to `maxSide`.
std::optional<std::pair<int, int>> readWindowSize(std::string_view text, int maxSide) {
    // Only a small x separates the sides: "800x600" gives 800 and 600, "800X600" is refused.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    std::optional<int> width = readIntIn(text.substr(0, cross), 1, maxSide);
    std::optional<int> height = readIntIn(text.substr(cross + 1), 1, maxSide);
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}


}  // namespace

std::string CommandLine::printable(std::string_view text) {
    std::string result;
    // The loop variable is unsigned so that bytes from 0x80 up, as in UTF-8 text, do not compare
    // as negative and pass unchanged. A newline or tab becomes one '?', which keeps the length.
    for (unsigned char c : text) result.push_back(c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c));
    return result;
}

std::string CommandLine::helpText() {
    // The limits in this text are typed out, not built from MAX_TICKS, MIN_SCALE, MAX_SCALE and
    // MAX_WINDOW_SIDE, so a change to those constants has to be repeated here.
    return std::string("Usage: boltreef [options]\n"
           "\n"
           "Bolt Reef, an underwater physics puzzle game.\n"
           "\n"
           "Options:\n"
           "  --help                       Show this text and exit.\n"
           "  --symbol NAME                Show the named picture (a symbol, or TestPicture / TestClip)\n"
           "                               instead of playing the game.\n"
           "  --frame N                    Show frame N of an animated picture (frames count from 1).\n"
           "  --list-symbols               Print the names --symbol knows and exit.\n"
           "  --data-dir DIR               Keep saved progress in DIR (default $XDG_DATA_HOME/boltreef,\n"
           "                               that is ~/.local/share/boltreef).\n"
           "  --mute                       Start with music and sound effects off.\n"
           "\n"
           "Window (the default):\n"
           "  --window WxH                 Window size in points (default 800x600, each side 1 to 16384).\n"
           "  --letterbox                  Keep the stage's 4:3 aspect ratio instead of stretching it.\n"
           "  --fullscreen                 Start in fullscreen (F11 or Alt+Enter toggles it).\n"
           "  --log-input                  Write the pointer and key events reaching the stage to stderr.\n"
           "  --capture-after-frames N FILE  Save the window's picture as PNG after N ticks (1 to 108000).\n"
           "  --quit-after-frames N        Close after N ticks (1 to 108000).\n"
           "\n"
           "Headless (no window, virtual clock):\n"
           "  --headless                   Run without a window.\n"
           "  --scale S                    Pixels per stage unit of the output, 0.1 to 8 (default 1;\n"
           "                               2 gives 1400 x 1050).\n"
           "  --frames N                   Ticks to run before the screenshot (default 0, at most 108000:\n"
           "                               an hour at 30 ticks a second).\n"
           "  --click X,Y                  Click at a stage point (0-700, 0-525) after the ticks (may repeat).\n"
           "  --sheet                      Write a contact sheet of every frame as the bitmap cache renders it.\n"
           "  --screenshot FILE            Write the stage (or the sheet) as PNG.\n"
           "  --sound NAME|all             Print the length and levels of a sound (or of every sound) and exit.\n"
           "\n") +
           ShellOptions::helpText() + "\n" + LevelOptions::helpText() +
           "\n"
           "Numbers are plain decimal numbers (12, 0.5, 1e2). A bad option or value ends the program\n"
           "with one line on stderr and exit status 2.\n"
           "\n"
           "Environment:\n"
           "  BOLTREEF_FONT_DIR            Folder of the .ttf fonts (default: fonts/ next to the executable).\n"
           "  BOLTREEF_SOUNDS              Folder of the sounds (default: sounds/ next to the executable).\n"
           "  BOLTREEF_DATA_DIR            Folder of saved progress, when --data-dir is not given.\n";
}

CommandLine::Result CommandLine::parse(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // Starts at 1 because argv[0] is the program name, which the other overload does not expect.
    for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
    return parse(arguments);
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& arguments) {
    Result result;
    Options& options = result.options;
    auto fail = [&](std::string message) {
        // Changes the shared result and returns a copy of it. Options read before the error stay
        // filled in, so a caller has to look at the action first.
        result.action = Action::FAIL;
        result.error = std::move(message);
        return result;
    };
    // Declared outside the loop because the value lambda moves it too.
    std::size_t i = 0;
    // The next argument, when there is one and it is not empty.
    auto value = [&]() -> std::optional<std::string> {
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) return std::nullopt;
        // Moves i onto the value, and the loop's own increment then steps past it. On failure i
        // stays where it was. Text that begins with dashes is taken as a value like any other.
        return arguments[++i];
    };
    auto ticks = [](const std::optional<std::string>& text, int low) {
        // A missing value and a bad one both come out as nullopt.
        return text ? readIntIn(*text, low, MAX_TICKS) : std::nullopt;
    };
    for (; i < arguments.size(); ++i) {
        // Refers to the option itself, so it still names the option after value() has moved i.
        const std::string& arg = arguments[i];
        if (arg == "--help" || arg == "-h") {
            // Returns at once, so later arguments are not read and the checks after the loop do
            // not run. A bad option before --help still fails first.
            result.action = Action::HELP;
            return result;
        } else if (arg == "--list-symbols") {
            result.action = Action::LIST_SYMBOLS;
            return result;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--symbol") {
            std::optional<std::string> name = value();
            if (!name) return fail("--symbol needs a name");
            options.symbol = *name;
        } else if (arg == "--frame") {
            std::optional<std::string> text = value();
            // No upper limit but that of int, since the picture's length is not known while
            // parsing.
            options.frame = text ? readIntIn(*text, 1, std::numeric_limits<int>::max()) : std::nullopt;
            if (!options.frame) return fail("--frame needs a frame number from 1");
        } else if (arg == "--sheet") {
            options.sheet = true;
        } else if (arg == "--scale") {
            std::optional<std::string> text = value();
            std::optional<double> scale = text ? NumberReader::readReal(*text) : std::nullopt;
            if (!scale || *scale < MIN_SCALE || *scale > MAX_SCALE) return fail("--scale needs a number from 0.1 to 8");
            options.scale = *scale;
        } else if (arg == "--frames") {
            std::optional<int> count = ticks(value(), 0);
            if (!count) return fail("--frames needs a tick count from 0 to " + std::to_string(MAX_TICKS));
            options.frames = *count;
        } else if (arg == "--click") {
            std::optional<std::string> text = value();
            std::optional<std::pair<double, double>> point = text ? readStagePoint(*text) : std::nullopt;
            if (!point) return fail("--click needs X,Y on the stage (X 0 to 700, Y 0 to 525)");
            // Clicks add up in the order given, whereas a repeated --scale or --frames replaces
            // the earlier value.
            options.clicks.push_back(*point);
        } else if (arg == "--screenshot") {
            std::optional<std::string> file = value();
            if (!file) return fail("--screenshot needs a file name");
            options.screenshot = *file;
        } else if (arg == "--sound") {
            std::optional<std::string> name = value();
            if (!name) return fail("--sound needs a sound name or 'all'");
            options.sound = *name;
        } else if (arg == "--data-dir") {
            std::optional<std::string> folder = value();
            if (!folder) return fail("--data-dir needs a folder");
            options.dataDir = *folder;
            // The window options carry their own copy of the folder, so both have to be set
            // together.
            options.window.dataDir = *folder;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--window") {
            std::optional<std::string> text = value();
            std::optional<std::pair<int, int>> size = text ? readWindowSize(*text, MAX_WINDOW_SIDE) : std::nullopt;
            if (!size) return fail("--window needs WxH, each from 1 to " + std::to_string(MAX_WINDOW_SIDE));
            options.window.windowWidth = size->first;
            options.window.windowHeight = size->second;
        } else if (arg == "--letterbox") {
            options.window.letterbox = true;
        } else if (arg == "--fullscreen") {
            options.window.fullscreen = true;
        } else if (arg == "--log-input") {
            options.window.logInput = true;
        } else if (arg == "--capture-after-frames") {
            // Each value() call consumes one argument, so the count must be read before the file:
            // "30 out.png" gives 30 ticks and out.png. Both are read before the test, and one
            // message covers either being wrong.
            std::optional<int> count = ticks(value(), 1);
            std::optional<std::string> file = value();
            if (!count || !file) {
                return fail("--capture-after-frames needs a tick count from 1 to " + std::to_string(MAX_TICKS) +
                            " and a file name");
            }
            options.window.captureAfterFrames = *count;
            options.window.captureFile = *file;
        } else if (arg == "--quit-after-frames") {
            std::optional<int> count = ticks(value(), 1);
            if (!count) return fail("--quit-after-frames needs a tick count from 1 to " + std::to_string(MAX_TICKS));
            options.window.quitAfterFrames = *count;
        } else if (std::string error; options.level.parse(arguments, i, error) != LevelOptions::Parsed::NOT_MINE) {
            // The level options have claimed this argument. An empty error means it was accepted,
            // and the chain ends here without asking the shell options.
            if (!error.empty()) return fail(error);
        } else if (std::string problem; options.shell.parse(arguments, i, problem) != ShellOptions::Parsed::NOT_MINE) {
            if (!problem.empty()) return fail(problem);
        } else {
            // The argument may hold any bytes, so it goes through printable to keep the error on
            // one line.
            return fail("unknown option '" + printable(arg) + "'");
        }
    }
    // From here on the rules concern combinations, which can only be judged once every argument
    // has been read.
    if (options.sheet && !options.headless) return fail("--sheet needs --headless");
    if (options.sheet && options.frame) return fail("--sheet and --frame exclude each other");
    if (!options.sound.empty() && !options.headless) return fail("--sound needs --headless");
    // Here a returned text is the complaint, and nullopt means the combination is fine.
    if (std::optional<std::string> problem = options.level.check(options.headless, !options.screenshot.empty())) {
        return fail(*problem);
    }
    // True when something other than the shell decides what is shown or printed: a symbol, a
    // sheet, a sound or a level. The shell's check needs this to judge its own options.
    const bool otherPicture = !options.symbol.empty() || options.sheet || !options.sound.empty() || options.level.active();
    if (std::optional<std::string> problem = options.shell.check(options.headless, !options.screenshot.empty(), otherPicture)) {
        return fail(*problem);
    }
    // A level or a shell screen has passed its own check above, so the general demand for an
    // output below does not apply to it.
    if (options.level.active() || options.shell.screen) return result;
    // A headless run must have something to produce: "--headless" alone fails, "--headless --sound
    // all" passes.
    if (options.headless && options.screenshot.empty() && options.sound.empty()) {
        return fail("--headless needs --screenshot FILE (or --sound NAME)");
    }
    return result;
}

}  // namespace boltreef::app

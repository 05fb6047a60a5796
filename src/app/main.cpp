// boltreef: the game's executable. Parses the command line and starts a backend.
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/ContactSheet.h"
#include "app/StagePicture.h"
#include "app/SymbolSource.h"
#include "media/MusicPlayer.h"
#include "media/SoundReport.h"
#include "media/Sounds.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/backends/audio_sdl/SdlSoundSystem.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Stage.h"
#include "platform/storage/Storage.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/utils/StageReference.h"

namespace {

using namespace boltreef;
using platform::display::DisplayObject;
using platform::display::Stage;

void printHelp() {
    std::puts(
        "Usage: boltreef [options]\n"
        "\n"
        "Bolt Reef, an underwater physics puzzle game.\n"
        "\n"
        "Options:\n"
        "  --help                       Show this text and exit.\n"
        "  --symbol NAME                Show the named picture (a symbol, or TestPicture / TestClip).\n"
        "  --frame N                    Show frame N of an animated picture (frames count from 1).\n"
        "  --list-symbols               Print the names --symbol knows and exit.\n"
        "  --data-dir DIR               Keep saved progress in DIR (default $XDG_DATA_HOME/boltreef,\n"
        "                               that is ~/.local/share/boltreef).\n"
        "  --mute                       Start with music and sound effects off.\n"
        "\n"
        "Window (the default):\n"
        "  --window WxH                 Window size in points (default 800x600).\n"
        "  --letterbox                  Keep the stage's 4:3 aspect ratio instead of stretching it.\n"
        "  --fullscreen                 Start in fullscreen (F11 or Alt+Enter toggles it).\n"
        "  --log-input                  Write the pointer and key events reaching the stage to stderr.\n"
        "  --capture-after-frames N FILE  Save the window's picture as PNG after N ticks.\n"
        "  --quit-after-frames N        Close after N ticks.\n"
        "\n"
        "Headless (no window, virtual clock):\n"
        "  --headless                   Run without a window.\n"
        "  --scale S                    Pixels per stage unit of the output (default 1; 2 gives 1400 x 1050).\n"
        "  --frames N                   Ticks to run before the screenshot (default 0).\n"
        "  --click X,Y                  Click at a stage point after the ticks (may repeat).\n"
        "  --sheet                      Write a contact sheet of every frame as the bitmap cache renders it.\n"
        "  --screenshot FILE            Write the stage (or the sheet) as PNG.\n"
        "  --sound NAME|all             Print the length and levels of a sound (or of every sound) and exit.\n"
        "\n"
        "Environment:\n"
        "  BOLTREEF_FONT_DIR            Folder of the .ttf fonts (default: fonts/ next to the executable).\n"
        "  BOLTREEF_SOUNDS              Folder of the sounds (default: sounds/ next to the executable).\n"
        "  BOLTREEF_DATA_DIR            Folder of saved progress, when --data-dir is not given.\n");
}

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
};

bool parseInt(const char* text, int& out) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || end == text) return false;
    // Out of range would wrap: "--frames 99999999999" must not become a billion ticks.
    if (errno == ERANGE || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Returns 0 to go on, else an exit code (after --help, or an error).
int parse(int argc, char** argv, Options& options) {
    auto fail = [](const std::string& message) {
        std::fprintf(stderr, "boltreef: %s (see --help)\n", message.c_str());
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) return nullptr;
            (void)what;
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return -1;
        } else if (arg == "--list-symbols") {
            for (const std::string& name : app::SymbolSource::names()) std::puts(name.c_str());
            return -1;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--symbol") {
            const char* v = value("NAME");
            if (!v) return fail("--symbol needs a name");
            options.symbol = v;
        } else if (arg == "--frame") {
            const char* v = value("N");
            int n;
            if (!v || !parseInt(v, n) || n < 1) return fail("--frame needs a frame number from 1");
            options.frame = n;
        } else if (arg == "--sheet") {
            options.sheet = true;
        } else if (arg == "--scale") {
            const char* v = value("S");
            char* end = nullptr;
            double s = v ? std::strtod(v, &end) : 0;
            if (!v || *end != '\0' || !(s > 0) || s > 8) return fail("--scale needs a number above 0, at most 8");
            options.scale = s;
        } else if (arg == "--frames") {
            const char* v = value("N");
            if (!v || !parseInt(v, options.frames) || options.frames < 0) return fail("--frames needs a count");
        } else if (arg == "--click") {
            const char* v = value("X,Y");
            double x, y;
            if (!v || std::sscanf(v, "%lf,%lf", &x, &y) != 2) return fail("--click needs X,Y");
            options.clicks.emplace_back(x, y);
        } else if (arg == "--screenshot") {
            const char* v = value("FILE");
            if (!v) return fail("--screenshot needs a file name");
            options.screenshot = v;
        } else if (arg == "--sound") {
            const char* v = value("NAME");
            if (!v) return fail("--sound needs a sound name or 'all'");
            options.sound = v;
        } else if (arg == "--data-dir") {
            const char* v = value("DIR");
            if (!v || !*v) return fail("--data-dir needs a folder");
            options.dataDir = v;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--window") {
            const char* v = value("WxH");
            int w, h;
            if (!v || std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 1 || h < 1) return fail("--window needs WxH");
            options.window.windowWidth = w;
            options.window.windowHeight = h;
        } else if (arg == "--letterbox") {
            options.window.letterbox = true;
        } else if (arg == "--fullscreen") {
            options.window.fullscreen = true;
        } else if (arg == "--log-input") {
            options.window.logInput = true;
        } else if (arg == "--capture-after-frames") {
            const char* n = value("N");
            const char* file = value("FILE");
            if (!n || !file || !parseInt(n, options.window.captureAfterFrames) || options.window.captureAfterFrames < 1) {
                return fail("--capture-after-frames needs a tick count and a file name");
            }
            options.window.captureFile = file;
        } else if (arg == "--quit-after-frames") {
            const char* n = value("N");
            if (!n || !parseInt(n, options.window.quitAfterFrames) || options.window.quitAfterFrames < 1) {
                return fail("--quit-after-frames needs a tick count");
            }
        } else {
            return fail("unknown option '" + std::string(arg) + "'");
        }
    }
    if (options.sheet && !options.headless) return fail("--sheet needs --headless");
    if (options.sheet && options.frame) return fail("--sheet and --frame exclude each other");
    if (!options.sound.empty() && !options.headless) return fail("--sound needs --headless");
    if (options.headless && options.screenshot.empty() && options.sound.empty()) {
        return fail("--headless needs --screenshot FILE (or --sound NAME)");
    }
    return 0;
}

std::shared_ptr<DisplayObject> makePicture(const Options& options) {
    return app::StagePicture::make(options.symbol, options.frame);
}

// Length, peak and loudness of the generated sounds, read from their files.
int reportSounds(const std::string& which) {
    std::vector<media::SoundReport> reports;
    if (which == "all") {
        reports = media::SoundReport::ofAll();
    } else {
        reports.push_back(media::SoundReport::of(which));
    }
    bool allFound = true;
    for (const media::SoundReport& report : reports) {
        std::puts(report.describe().c_str());
        allFound = allFound && report.found;
    }
    return allFound ? 0 : 1;
}

int runHeadless(const Options& options) {
    if (!options.sound.empty()) return reportSounds(options.sound);
    platform::backends::headless::HeadlessBackend backend(options.scale);
    platform::utils::StageReference::initialize(
        std::static_pointer_cast<Stage>(backend.stage().shared_from_this()));
    std::shared_ptr<DisplayObject> picture = makePicture(options);
    if (!picture) return 1;
    if (options.sheet) {
        auto sheet = app::ContactSheet::make(picture, options.scale);
        if (!sheet->writePng(options.screenshot)) {
            std::fprintf(stderr, "boltreef: cannot write %s\n", options.screenshot.c_str());
            return 1;
        }
        return 0;
    }
    if (options.frame) {
        if (auto clip = std::dynamic_pointer_cast<platform::display::AnimatedClip>(picture)) clip->stop();
    }
    app::StagePicture::place(backend.stage(), picture);
    backend.step(options.frames);
    for (auto [x, y] : options.clicks) backend.click(x, y);
    if (!backend.saveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "boltreef: cannot write %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

int runWindow(const Options& options) {
    platform::backends::desktop::DesktopBackend backend(options.window);
    std::shared_ptr<DisplayObject> picture = makePicture(options);
    if (!picture) return 1;
    if (!backend.open()) {
        std::fprintf(stderr, "boltreef: cannot open a window: %s\n", backend.error().c_str());
        return 1;
    }
    platform::utils::StageReference::initialize(
        std::static_pointer_cast<Stage>(backend.stage().shared_from_this()));
    if (options.frame) {
        if (auto clip = std::dynamic_pointer_cast<platform::display::AnimatedClip>(picture)) clip->stop();
    }
    app::StagePicture::place(backend.stage(), picture);

    // The menu music plays under the opening picture; without an audio device the
    // game runs silent on the timed headless system. Both end before the window does.
    std::unique_ptr<platform::audio::ISoundSystem> sounds = platform::backends::audio_sdl::SdlSoundSystem::open();
    if (!sounds) sounds = std::make_unique<platform::audio::HeadlessSoundSystem>();
    std::optional<media::MusicPlayer> music;
    if (options.symbol.empty()) {
        music.emplace(*sounds);
        music->setMuted(options.mute);
        music->playLoop(media::Sounds::menu);
    }
    int code = backend.run();
    music.reset();
    sounds.reset();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        // --list-symbols reads the symbol library while parsing: its errors are reported like the others.
        if (int code = parse(argc, argv, options)) return code < 0 ? 0 : code;
        // Broken documents carried in the program fail here, with document and line.
        platform::symbols::SymbolLibrary::instance();
        platform::storage::Storage::installDesktop(options.dataDir);
        return options.headless ? runHeadless(options) : runWindow(options);
    } catch (const std::exception& error) {  // GameError and the library's own (files, memory)
        std::fprintf(stderr, "boltreef: %s\n", error.what());
        return 1;
    }
}

// boltreef: the game's executable. Parses the command line and starts a backend.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/ClipStepper.h"
#include "app/CommandLine.h"
#include "app/ContactSheet.h"
#include "app/GameRun.h"
#include "app/LevelRun.h"
#include "app/SymbolSource.h"
#include "media/SoundReport.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Stage.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/utils/StageReference.h"

namespace {

using namespace boltreef;
using app::Options;
using platform::display::DisplayObject;
using platform::display::Stage;

// Returns nullptr after printing the reason, so callers only have to return a failing status. The
// placeholder serves headless runs alone, since main starts the game for a window without a
// symbol.
std::shared_ptr<DisplayObject> makePicture(const Options& options) {
    std::string name = options.symbol.empty() ? app::SymbolSource::placeholderName() : options.symbol;
    std::shared_ptr<DisplayObject> picture = app::SymbolSource::create(name);
    if (!picture) {
        std::fprintf(stderr, "boltreef: unknown symbol '%s' (see --list-symbols)\n", name.c_str());
        return nullptr;
    }
    if (picture->name().empty()) picture->setName(name);
    if (options.frame) {
        // Stepping only goes forward. A frame at or below the current one changes nothing, and one
        // past the end stops at the last frame, which keeps the loop finite.
        app::ClipStepper stepper(*picture);
        while (stepper.currentFrame() < *options.frame && stepper.currentFrame() < stepper.totalFrames()) stepper.step();
    }
    return picture;
}

// Pictures drawn around their centre (most symbols) go to the stage's centre;
// full-screen ones (origin at the top-left corner) stay at (0, 0).
void placeOnStage(Stage& stage, const std::shared_ptr<DisplayObject>& picture) {
    // The picture joins the stage before it is measured, because its bounds are wanted in stage
    // coordinates.
    stage.addChild(picture);
    platform::display::Rectangle bounds = picture->getBounds(&stage);
    // Both shifts use the bounds measured once above; measuring again between them is not needed,
    // as moving x leaves top and height alone.
    if (bounds.left() < 0 || bounds.top() < 0) {
        picture->setX(picture->x() + (Stage::WIDTH - bounds.width) / 2 - bounds.left());
        picture->setY(picture->y() + (Stage::HEIGHT - bounds.height) / 2 - bounds.top());
    }
}

// Length, peak and loudness of the generated sounds, read from their files.
int reportSounds(const std::string& which) {
    std::vector<media::SoundReport> reports;
    if (which == "all") {
        reports = media::SoundReport::ofAll();
    } else {
        reports.push_back(media::SoundReport::of(which));
    }
    // A missing sound does not cut the list short: every report is printed, and one that was not
    // found turns the status into 1.
    bool allFound = true;
    for (const media::SoundReport& report : reports) {
        std::puts(report.describe().c_str());
        allFound = allFound && report.found;
    }
    return allFound ? 0 : 1;
}

// Handles three jobs in order: a sound report, which needs no stage and returns first, then a
// contact sheet, then a screenshot of the stage. Status 1 means an unknown symbol, a sound not
// found or a file that could not be written.
int runHeadless(const Options& options) {
    if (!options.sound.empty()) return reportSounds(options.sound);
    // Pictures keep no progress: records in memory.
    platform::backends::headless::HeadlessBackend backend(options.scale);
    platform::utils::StageReference::initialize(
        std::static_pointer_cast<Stage>(backend.stage().shared_from_this()));
    std::shared_ptr<DisplayObject> picture = makePicture(options);
    if (!picture) return 1;
    // The sheet is made from the picture itself, before it would join the stage, so the frames and
    // clicks options have no effect on it.
    if (options.sheet) {
        auto sheet = app::ContactSheet::make(picture, options.scale);
        if (!sheet->writePng(options.screenshot)) {
            std::fprintf(stderr, "boltreef: cannot write %s\n", options.screenshot.c_str());
            return 1;
        }
        return 0;
    }
    if (options.frame) {
        // Without the stop, the ticks run below would carry the clip past the frame asked for.
        // Pictures that are not clips fail the cast and are left as they are.
        if (auto clip = std::dynamic_pointer_cast<platform::display::AnimatedClip>(picture)) clip->stop();
    }
    placeOnStage(backend.stage(), picture);
    backend.step(options.frames);
    // Clicks come after all the ticks, and no further step follows them, so the picture shows what
    // the clicks themselves changed.
    for (auto [x, y] : options.clicks) backend.click(x, y);
    if (!backend.saveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "boltreef: cannot write %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

int runWindow(const Options& options) {
    platform::backends::desktop::DesktopBackend backend(options.window);
    // The picture is made before the window opens, so a mistyped symbol name ends the run without
    // a window flashing up.
    std::shared_ptr<DisplayObject> picture = makePicture(options);
    if (!picture) return 1;
    if (!backend.open()) {
        std::fprintf(stderr, "boltreef: cannot open a window: %s\n", backend.error().c_str());
        return 1;
    }
    platform::utils::StageReference::initialize(
        std::static_pointer_cast<Stage>(backend.stage().shared_from_this()));
    // As in the headless run, a chosen frame is held; without one the clip is left to play.
    if (options.frame) {
        if (auto clip = std::dynamic_pointer_cast<platform::display::AnimatedClip>(picture)) clip->stop();
    }
    placeOnStage(backend.stage(), picture);
    return backend.run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        app::CommandLine::Result command = app::CommandLine::parse(argc, argv);
        // This refers into command, which therefore has to live until the chosen run returns.
        const Options& options = command.options;
        // Only RUN leaves the switch; the other actions return from inside it, before the symbol
        // library check and any backend.
        switch (command.action) {
            case app::CommandLine::Action::FAIL:
                std::fprintf(stderr, "%s\n", app::CommandLine::errorLine(command.error).c_str());
                return app::CommandLine::BAD_USAGE_STATUS;
            case app::CommandLine::Action::HELP: std::fputs(app::CommandLine::helpText().c_str(), stdout); return 0;
            case app::CommandLine::Action::LIST_SYMBOLS:
                // Reads the symbol library: its errors are reported like the others.
                for (const std::string& name : app::SymbolSource::names()) std::puts(name.c_str());
                return 0;
            case app::CommandLine::Action::RUN: break;
        }
        // Broken documents carried in the program fail here, with document and line.
        platform::symbols::SymbolLibrary::instance();
        // The order of these tests sets the priority: a level first, then a screen, then the whole
        // game, and last a single picture.
        if (options.level.active()) {
            return options.headless ? app::LevelRun::runHeadless(options.level, options.scale, options.screenshot)
                                    : app::LevelRun::runWindow(options.level, options.window, options.mute);
        }
        if (options.shell.screen) {
            // Headless is not tested here, because ShellOptions::check refuses --screen without
            // --headless and a screenshot file.
            return app::GameRun::runHeadlessScreen(*options.shell.screen, options.scale, options.frames, options.screenshot);
        }
        // A window with no symbol named means the game itself, so runWindow below is reached only
        // with a symbol.
        if (!options.headless && options.symbol.empty()) return app::GameRun::runWindow(options.window, options.mute, options.shell.debug);
        return options.headless ? runHeadless(options) : runWindow(options);
    } catch (const std::exception& error) {  // GameError and the library's own (files, memory)
        // Errors thrown while parsing or listing symbols land here as well. They give status 1,
        // while a refused command line returns BAD_USAGE_STATUS.
        std::fprintf(stderr, "boltreef: %s\n", error.what());
        return 1;
    }
}

/*
 * Runs the whole game, either in a desktop window until the player quits or headless up to one
 * requested screen whose picture is saved. Both paths open a backend, register its stage, launch
 * Main on that stage and rely on a local GameEnd to shut the game down before the backend is
 * destroyed. The headless path then drives the game through Navigation and the location commands,
 * stepping the backend by hand until the wanted state appears. What is on show is read from the
 * global gui::UI, so these checks only mean something after the launch.
 */
#include "app/GameRun.h"

#include <cstdio>
#include <functional>
#include <memory>

#include "game/app/Application.h"
#include "game/data/LevelModel.h"
#include "game/dialogs/GameCompleteDialog.h"
#include "game/dialogs/OurLevelCompleteDialog.h"
#include "game/dialogs/OurLevelFailDialog.h"
#include "game/location/GameLocation.h"
#include "game/location/commands/LevelCompleteCommand.h"
#include "game/location/commands/LevelFailCommand.h"
#include "game/location/walkthrough/ActionPlayer.h"
#include "game/screens/LocationScreen.h"
#include "game/services/AneUtil.h"
#include "game/shell/Main.h"
#include "game/shell/Navigation.h"
#include "gui/UI.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/backends/audio_sdl/SdlSoundSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/Storage.h"
#include "platform/utils/StageReference.h"

namespace boltreef::app {

using game::shell::Main;
using game::shell::Navigation;
using platform::display::Stage;

namespace {

// Takes the game down before the backend's runtime goes, however the run ends.
struct GameEnd {
    ~GameEnd() { Main::shutDown(); }
};

// Ticks until `done` holds, at most `limit`; whether it held.
bool stepUntil(platform::backends::headless::HeadlessBackend& backend, const std::function<bool()>& done, int limit) {
    for (int tick = 0; tick < limit; ++tick) {
        if (done()) return true;
        backend.step();
    }
    // Asks once more because the last step may have brought the condition about; with a limit of 0
    // this is the only check.
    return done();
}

template <class Dialog>
bool showing() {
    return dynamic_cast<Dialog*>(gui::UI::activeWindow()) != nullptr;
}

game::location::GameLocation* runningLevel() {
    auto* screen = dynamic_cast<game::screens::LocationScreen*>(gui::UI::currentScreen());
    // Null while some other screen is current, so callers can poll this until the level screen has
    // its location.
    return screen != nullptr ? screen->location() : nullptr;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "boltreef: %s\n", message.c_str());
    return 1;
}

}  // namespace

int GameRun::runWindow(const platform::backends::desktop::DesktopOptions& window, bool mute, bool debug) {
    platform::backends::desktop::DesktopBackend backend(window);
    if (!backend.open()) return fail("cannot open a window: " + backend.error());
    auto stage = std::static_pointer_cast<Stage>(backend.stage().shared_from_this());
    platform::utils::StageReference::initialize(stage);
    std::shared_ptr<platform::audio::ISoundSystem> sounds = platform::backends::audio_sdl::SdlSoundSystem::open();
    if (!sounds) sounds = std::make_shared<platform::audio::HeadlessSoundSystem>();
    // Declared after the backend, so it is destroyed first: locals go in reverse order, and the
    // game still has its stage while it shuts down.
    GameEnd end;
    Main::launch(stage, {Main::INSTALLED_ADDRESS, debug, platform::storage::Storage::shared(), sounds});
    game::app::Application& application = game::app::Application::instance();
    application.music().setMuted(mute);
    application.sound().setMuted(mute);
    // The handler holds a reference to the local backend, so it is cleared again after the loop;
    // left in place it would refer to a destroyed object.
    game::services::AneUtil::setExitHandler([&backend] { backend.requestQuit(); });
    const int code = backend.run();
    game::services::AneUtil::setExitHandler({});
    return code;
}

int GameRun::runHeadlessScreen(const ShellOptions::Screen& screen, double scale, int extraTicks, const std::string& screenshot) {
    platform::backends::headless::HeadlessBackend backend(scale);
    platform::utils::StageReference::initialize(backend.stagePointer());
    GameEnd end;
    Main::launch(backend.stagePointer(), {Main::INSTALLED_ADDRESS, false, std::make_shared<platform::storage::MemoryRecordStorage>(),
                                          std::make_shared<platform::audio::HeadlessSoundSystem>()});
    const Main& main = *std::static_pointer_cast<Main>(backend.stage().getChildByName("main"));
    // The splash goes first, as it does for the player.
    stepUntil(backend, [&] { return main.splash() == nullptr; }, 200);

    using Kind = ShellOptions::Screen::Kind;
    int settleTicks = 35;  // the transitions and the medal settle within a second
    if (screen.kind == Kind::LEVELS) {
        Navigation::gotoOurLevels();
    } else if (screen.kind == Kind::LOADING) {
        // A level picked at once on the level select screen: taken before the job's first slice.
        Navigation::gotoOurLevels();
        Navigation::playOurLevel(screen.level);
        // Only extraTicks run before the picture, since settling would let the loading move on.
        settleTicks = 0;
    } else if (screen.kind == Kind::QUIT) {
        game::services::AneUtil::exitGame();
    } else if (screen.kind != Kind::START) {
        Navigation::playOurLevel(screen.level);
        // Loading is spread over ticks, so the level has to be waited for before runningLevel()
        // may be dereferenced.
        if (!stepUntil(backend, [] { return runningLevel() != nullptr; }, 3000)) return fail("the level never started");
        game::location::GameLocation& level = *runningLevel();
        if (screen.kind == Kind::LEVEL) {
            // These 10 come on top of the 35 settling ticks, so with no extra ticks the picture is
            // taken 45 ticks after the level appeared.
            backend.step(10);
        } else if (screen.kind == Kind::FAIL) {
            game::location::commands::LevelFailCommand([] { return 0.0; }).execute();
        } else {
            // Won the way its walkthrough wins it, tap by tap at the recorded ticks.
            level.actionPlayer->play(level.levelModel->walkthrough());
            auto won = [] {
                return showing<game::dialogs::OurLevelCompleteDialog>() || showing<game::dialogs::GameCompleteDialog>();
            };
            if (!stepUntil(backend, won, 3600)) {
                // A level whose elements are not all in the game yet: its result as if won with every gem.
                std::fprintf(stderr, "boltreef: the walkthrough of level %d does not win it here; showing a win with all 3 gems\n",
                             screen.level);
                Navigation::restartLevel();
                // Looked up anew after the restart; `level` was bound to the location from before
                // it.
                game::location::GameLocation* again = runningLevel();
                if (again == nullptr) return fail("the level never started again");
                again->wayPointsCount = 3;
                // The score is set to match the three gems: with 50 waypointPoints, for example,
                // it becomes 150.
                again->scorePoints = 3 * game::app::Application::instance().data().gameplayConfig().waypointPoints;
                game::location::commands::LevelCompleteCommand().execute();
            }
        }
    }
    backend.step(settleTicks + extraTicks);
    if (!backend.saveScreenshot(screenshot)) return fail("cannot write " + screenshot);
    return 0;
}

}  // namespace boltreef::app

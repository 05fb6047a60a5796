/*
 * Plays one level directly through a LevelSession, headless with the steps driven from here or in
 * a window, or hands it to LevelSolver. Both ways set up a backend and its stage, configure the
 * global Application, load the level and walkthrough through LevelInput, put mode and level into
 * AppData, and only then start playing. Teardown runs the other way round: the session, then the
 * Application, then the backend. The shared saved storage is used only by the window run.
 */
#include "app/LevelRun.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "app/LevelInput.h"
#include "app/LevelSolver.h"
#include "common/utils/StringUtil.h"
#include "engine/core/Engine.h"
#include "game/app/Application.h"
#include "game/data/GameMode.h"
#include "game/data/LevelModel.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelSession.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "media/Sounds.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/backends/audio_sdl/SdlSoundSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/display/KeyEvent.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/Storage.h"
#include "platform/utils/StageReference.h"

namespace boltreef::app {

using game::app::Application;
using game::location::GameLocation;
using game::location::LevelSession;
using platform::display::Stage;

namespace {

int badInput(const std::string& message) {
    std::fprintf(stderr, "boltreef: %s\n", message.c_str());
    // 2 is for bad input; a screenshot that cannot be written gives 1.
    return 2;
}

void useStage(Stage& stage) {
    platform::utils::StageReference::initialize(std::static_pointer_cast<Stage>(stage.shared_from_this()));
}

// Numbered levels are the game's own: their results are kept. A level file is a designer's.
void setMode(game::data::AppData& data, const LevelOptions& options, const std::shared_ptr<game::data::LevelModel>& level) {
    data.gameMode = options.level ? &game::data::GameMode::OUR_LEVEL : &game::data::GameMode::USER_LEVEL;
    data.currentLevel = level;
}

void printTrace(const GameLocation& level, const std::vector<std::string>& names) {
    using common::utils::StringUtil;
    for (const std::string& name : names) {
        auto actor = std::dynamic_pointer_cast<game::location::ActorEntity>(level.engine->getComponentByName(name));
        // A name that matches no actor, or one without a position, is passed over without a line,
        // so an element may drop out of the trace partway.
        if (!actor || !actor->position()) continue;
        const double r = actor->rotation() ? actor->rotation()->value : 0;
        std::printf("trace tick=%u name=%s x=%s y=%s r=%s\n", level.engine->currentTick(), name.c_str(),
                    StringUtil::numberToString(actor->position()->x).c_str(),
                    StringUtil::numberToString(actor->position()->y).c_str(), StringUtil::numberToString(r).c_str());
    }
}

bool writeRecording(const GameLocation& level, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    level.actionRecorder->getRecordedData()->document().save(out, "    ");
    // A failed open shows up here as well, since the stream stays in its failed state through the
    // save.
    if (!out) {
        std::fprintf(stderr, "boltreef: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int LevelRun::runHeadless(const LevelOptions& options, double scale, const std::string& screenshot) {
    platform::backends::headless::HeadlessBackend backend(scale);
    useStage(backend.stage());
    // Headless runs keep no progress: checks must not change the player's saved game.
    Application::configure({"localhost", std::make_shared<platform::storage::MemoryRecordStorage>(),
                            std::make_shared<platform::audio::HeadlessSoundSystem>()});
    std::shared_ptr<game::data::LevelModel> level;
    pugi::xml_document walkthrough;
    bool replays = false;
    try {
        level = LevelInput::loadLevel(options, Application::instance().data());
        replays = LevelInput::loadWalkthrough(options, *level, walkthrough);
    } catch (const LevelInput::Error& error) {
        // The guard below does not exist yet, so this return has to destroy the application
        // itself.
        Application::destroyInstance();
        return badInput(error.what());
    }
    setMode(Application::instance().data(), options, level);
    // The application goes before the backend's runtime does.
    struct ApplicationEnd {
        ~ApplicationEnd() { Application::destroyInstance(); }
    } applicationEnd;
    // The solver starts sessions of its own, and --ticks bounds each of its trials instead of one
    // run.
    if (options.solve) return LevelSolver(level, backend.runtime(), options.ticks).run();

    // Declared after applicationEnd, so the session is destroyed before the application it plays
    // in.
    LevelSession session(level, backend.stagePointer());
    // An empty node means there is nothing to replay.
    GameLocation& location = session.start(replays ? walkthrough.document_element() : pugi::xml_node());
    bool shot = false;
    auto takeScreenshot = [&] {
        shot = true;
        if (backend.saveScreenshot(screenshot)) return true;
        std::fprintf(stderr, "boltreef: cannot write %s\n", screenshot.c_str());
        return false;
    };
    // Ends on a result or at the tick limit; the default 1800 ticks are one minute at 30 a second.
    while (!session.finished() && location.engine->currentTick() < static_cast<unsigned>(options.ticks)) {
        backend.step();
        if (!options.trace.empty()) printTrace(location, options.trace);
        // Tested after the step, so --at-tick 1 shows the level once its first tick is done.
        if (!screenshot.empty() && options.atTick && location.engine->currentTick() == static_cast<unsigned>(*options.atTick)) {
            if (!takeScreenshot()) return 1;
        }
    }
    // Printed for a lost or unfinished level too, and the exit status stays 0: it tells whether
    // the run worked, not whether the level was won.
    std::puts(session.outcome().describe().c_str());
    if (!options.recordFile.empty() && !writeRecording(location, options.recordFile)) return 1;
    // Covers a run without --at-tick and one that ended before that tick: the picture then shows
    // the final state.
    if (!screenshot.empty() && !shot && !takeScreenshot()) return 1;
    return 0;
}

int LevelRun::runWindow(const LevelOptions& options, const platform::backends::desktop::DesktopOptions& window, bool mute) {
    platform::backends::desktop::DesktopBackend backend(window);
    if (!backend.open()) {
        std::fprintf(stderr, "boltreef: cannot open a window: %s\n", backend.error().c_str());
        return 1;
    }
    useStage(backend.stage());
    std::shared_ptr<platform::audio::ISoundSystem> sounds = platform::backends::audio_sdl::SdlSoundSystem::open();
    if (!sounds) sounds = std::make_shared<platform::audio::HeadlessSoundSystem>();
    Application::configure({"localhost", platform::storage::Storage::shared(), sounds});
    Application& app = Application::instance();
    std::shared_ptr<game::data::LevelModel> level;
    pugi::xml_document walkthrough;
    bool replays = false;
    try {
        level = LevelInput::loadLevel(options, app.data());
        replays = LevelInput::loadWalkthrough(options, *level, walkthrough);
    } catch (const LevelInput::Error& error) {
        Application::destroyInstance();
        return badInput(error.what());
    }
    setMode(app.data(), options, level);
    app.music().setMuted(mute);
    app.sound().setMuted(mute);
    app.music().playLoop(media::Sounds::game_back);

    LevelSession session(level, std::static_pointer_cast<Stage>(backend.stage().shared_from_this()));
    session.start(replays ? walkthrough.document_element() : pugi::xml_node());
    // What the player did in the run that ends: kept for --record (a restart begins a new one).
    auto keepRecording = [&] {
        // Writing truncates the file, so after several restarts it holds the run that ended last.
        if (!options.recordFile.empty() && session.location() != nullptr) writeRecording(*session.location(), options.recordFile);
    };
    platform::display::EventListener keys([&](platform::display::Event& event) {
        const int key = static_cast<platform::display::KeyEvent&>(event).keyCode();
        if (key == platform::display::KeyCode::R) {
            keepRecording();
            session.restart();
        } else if (key == platform::display::KeyCode::BACKSPACE) {
            backend.requestQuit();
        }
    });
    backend.stage().addEventListener(platform::display::Event::KEY_DOWN, keys);
    const int code = backend.run();
    // The listener refers to locals of this function, so it leaves the stage before they go.
    backend.stage().removeEventListener(platform::display::Event::KEY_DOWN, keys);
    // Needs the session's location, so it comes before stop().
    keepRecording();
    // `session` is a local that outlives destroyInstance() below, so it is stopped explicitly
    // while the application is still there.
    session.stop();
    Application::destroyInstance();
    return code;
}

}  // namespace boltreef::app

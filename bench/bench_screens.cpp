// What the menus cost: drawing one frame of the start and level select screens at output scale 1
// and 2, and opening each screen (its template built and prepared, the level buttons and medals
// set). The still parts are drawn from their kept pictures; the goal for a frame is 3 ms at scale 2,
// so that the menus keep their 30 frames a second in a browser too.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/logging/ILogAdapter.h"
#include "common/logging/Log.h"
#include "game/shell/Main.h"
#include "game/shell/Navigation.h"
#include "media/Sounds.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/display/PictureCache.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/utils/StageReference.h"

using boltreef::game::shell::Main;
using boltreef::game::shell::Navigation;

namespace {

// The screens log their changes; a benchmark changes screens a hundred times a second.
struct QuietLog : boltreef::common::logging::ILogAdapter {
    void print(const boltreef::common::logging::LogSender&, const boltreef::common::logging::LogLevel&, const std::string&) override {}
};

// The game started headless with no saved progress, past its splash.
struct RunningGame {
    explicit RunningGame(double scale) : backend(scale) {
        boltreef::common::logging::Log::setDefaultAdapter(std::make_shared<QuietLog>());
        boltreef::platform::utils::StageReference::initialize(backend.stagePointer());
        auto sounds = std::make_shared<boltreef::platform::audio::HeadlessSoundSystem>();
        for (const std::string& name : boltreef::media::Sounds::all()) sounds->define(name, 1000);  // silent, wherever it runs
        Main::launch(backend.stagePointer(),
                     {Main::INSTALLED_ADDRESS, false, std::make_shared<boltreef::platform::storage::MemoryRecordStorage>(), sounds});
        backend.step(121);
    }
    ~RunningGame() { Main::shutDown(); }
    boltreef::platform::backends::headless::HeadlessBackend backend;
};

// One frame as the window makes it: a tick (not timed: the fish swim on), then the screen drawn
// over the last frame's picture.
void drawScreen(benchmark::State& state, bool levels) {
    RunningGame game(static_cast<double>(state.range(0)));
    if (levels) Navigation::gotoOurLevels();
    game.backend.step(2);
    auto frame = game.backend.render();
    // Fifteen seconds of the screen first, so that the loops of its animations have come round:
    // what a player sees once it has settled.
    constexpr int SETTLE_TICKS = 450;
    for (int tick = 0; tick < SETTLE_TICKS; ++tick) {
        game.backend.step();
        game.backend.stage().renderTo(*frame);
    }
    auto& counters = boltreef::platform::display::PictureCache::counters();
    const auto madeBefore = counters.made, drawnBefore = counters.drawn;
    for (auto _ : state) {
        state.PauseTiming();
        game.backend.step();
        state.ResumeTiming();
        game.backend.stage().renderTo(*frame);
        benchmark::DoNotOptimize(frame->pixels());
    }
    state.SetLabel("scale " + std::to_string(state.range(0)));
    state.counters["made"] = benchmark::Counter(double(counters.made - madeBefore), benchmark::Counter::kAvgIterations);
    state.counters["drawn"] = benchmark::Counter(double(counters.drawn - drawnBefore), benchmark::Counter::kAvgIterations);
    state.counters["keptMB"] = double(counters.heldBytes) / 1e6;
}

void BM_DrawStartScreen(benchmark::State& state) { drawScreen(state, false); }
void BM_DrawLevelSelectScreen(benchmark::State& state) { drawScreen(state, true); }

void BM_OpenScreens(benchmark::State& state) {
    RunningGame game(1);
    for (auto _ : state) {
        Navigation::gotoOurLevels();
        Navigation::gotoMainMenu();
    }
    state.SetLabel("level select then start screen");
}

}  // namespace

BENCHMARK(BM_DrawStartScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLevelSelectScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScreens)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

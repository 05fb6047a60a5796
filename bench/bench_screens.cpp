// What the menus cost: drawing one frame of the start and level select screens (every part drawn
// from its vectors each frame) at output scale 1 and 2, and opening each screen (its template
// built and prepared, the level buttons and medals set). The goal for a frame is well inside the
// 33 ms of a tick at scale 2.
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

void drawScreen(benchmark::State& state, bool levels) {
    RunningGame game(static_cast<double>(state.range(0)));
    if (levels) Navigation::gotoOurLevels();
    game.backend.step(2);
    for (auto _ : state) benchmark::DoNotOptimize(game.backend.render());
    state.SetLabel("scale " + std::to_string(state.range(0)));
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

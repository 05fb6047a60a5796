// One whole frame of each playable level (walkthrough recorder and player, physics, every
// component, and drawing the stage) at scale 1 and 2, after 60 warm-up ticks: replaying the level's
// walkthrough, whose pick-ups, taps, sounds and tweens allocate nothing once the level is built
// (what still does: elements built from a burst bubble's contents, and the bodies, states and
// animations that cannons, spiders, air flows, sharks, crabs and bombs make when they change),
// and left alone, where a running level must not allocate at all. Frames are drawn as the game
// draws them, again only where something changed; levelFrameWhole draws every pixel of every
// frame of the replay (the worst case: the first frame, or a frame where everything moves). And
// the restart the R key makes: dispose the level, build it again, the three forced ticks and the
// first drawn frame.
// Goals on the heaviest level: a frame at most 1 ms at scale 1 and 3 ms at scale 2 (median), a
// restart at most 30 ms at scale 2.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "common/logging/ILogAdapter.h"
#include "common/logging/Log.h"
#include "engine/core/Engine.h"
#include "game/app/Application.h"
#include "game/data/GameMode.h"
#include "game/data/LevelModel.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelSession.h"
#include "game/location/ShippedLevels.h"
#include "platform/audio/HeadlessSoundSystem.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/display/BitmapData.h"
#include "platform/display/StageRedraw.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/utils/StageReference.h"

using namespace boltreef;
using game::location::LevelSession;

namespace {

constexpr int WARM_UP_TICKS = 60;

struct Quiet : common::logging::ILogAdapter {
    void print(const common::logging::LogSender&, const common::logging::LogLevel&, const std::string&) override {}
};

// A headless program at the given scale playing one level, as the command line does.
class LevelBench {
public:
    LevelBench(int number, double scale, bool replay, bool wholeFrames = false)
        : backend_(scale), frame_(700, 525, false, 0xFF000000, scale), wholeFrames_(wholeFrames) {
        common::logging::Log::setDefaultAdapter(std::make_shared<Quiet>());
        platform::utils::StageReference::initialize(backend_.stagePointer());
        game::app::Application::destroyInstance();
        game::app::Application::configure({"localhost", std::make_shared<platform::storage::MemoryRecordStorage>(),
                                            std::make_shared<platform::audio::HeadlessSoundSystem>()});
        auto& data = game::app::Application::instance().data();
        data.gameMode = &game::data::GameMode::OUR_LEVEL;
        level_ = data.levelRepo().getLevel(number);
        session_ = std::make_unique<LevelSession>(level_, backend_.stagePointer());
        session_->start(replay ? level_->walkthrough() : pugi::xml_node());
        warmUp();
    }
    ~LevelBench() {
        session_.reset();
        game::app::Application::destroyInstance();
        platform::utils::StageReference::reset();
    }

    void frame() {
        backend_.step();
        draw();
        benchmark::DoNotOptimize(frame_.pixels());
    }
    void draw() {
        if (wholeFrames_) {
            backend_.stage().renderTo(frame_);
        } else {
            redraw_.render(backend_.stage(), frame_);
        }
    }
    // A finished or paused replay has nothing left to measure: it starts again.
    bool needsRestart() const {
        return session_->finished() || session_->location()->paused();
    }
    void restart() {
        session_->restart();
        draw();
    }
    void warmUp() {
        for (int i = 0; i < WARM_UP_TICKS; ++i) frame();
    }

private:
    platform::backends::headless::HeadlessBackend backend_;
    platform::display::BitmapData frame_;
    platform::display::StageRedraw redraw_;
    bool wholeFrames_;
    std::shared_ptr<game::data::LevelModel> level_;
    std::unique_ptr<LevelSession> session_;
};

// Frames of the replay (or of the level left alone), the level starting again whenever it is over.
void frames(benchmark::State& state, bool replay, bool wholeFrames = false) {
    LevelBench bench(static_cast<int>(state.range(0)), static_cast<double>(state.range(1)), replay, wholeFrames);
    long allocations = 0;
    long runningTicks = 0;
    for (auto _ : state) {
        if (bench.needsRestart()) {
            state.PauseTiming();
            bench.restart();
            bench.warmUp();
            state.ResumeTiming();
        }
        const long before = bench::allocationCount();
        bench.frame();
        const long made = bench::allocationCount() - before;
        // The tick that ends the level builds its outcome (saved result, sound, log line) once
        // a run; only the ticks of a running level count.
        if (!bench.needsRestart()) {
            allocations += made;
            ++runningTicks;
        }
    }
    if (replay) {
        // Over the ticks counted: the tick that ends a run is left out of both.
        state.counters["allocations_per_tick"] =
            benchmark::Counter(runningTicks == 0 ? 0.0 : static_cast<double>(allocations) / static_cast<double>(runningTicks));
    } else {
        bench::reportAllocationsPerTick(state, allocations);
    }
    state.SetLabel("level " + std::to_string(state.range(0)) + ", scale " + std::to_string(state.range(1)));
}

void levelFrame(benchmark::State& state) { frames(state, true); }
void levelFrameLeftAlone(benchmark::State& state) { frames(state, false); }
void levelFrameWhole(benchmark::State& state) { frames(state, true, true); }

void levelRestart(benchmark::State& state) {
    LevelBench bench(static_cast<int>(state.range(0)), static_cast<double>(state.range(1)), true);
    for (auto _ : state) bench.restart();
    state.SetLabel("level " + std::to_string(state.range(0)) + ", scale " + std::to_string(state.range(1)));
}

}  // namespace

// The levels are read from the embedded documents, which are there only once main runs.
int main(int argc, char** argv) {
    // The effects the game plays, so that a pick-up or a blast costs here what it costs in the game.
    setenv("BOLTREEF_BUILD_DIR", BOLTREEF_BINARY_DIR, 0);
    for (int number : game::location::ShippedLevels::withWalkthrough()) {
        for (int scale : {1, 2}) {
            const std::pair<const char*, void (*)(benchmark::State&)> kinds[] = {
                {"levelFrame", levelFrame}, {"levelFrameLeftAlone", levelFrameLeftAlone},
                {"levelFrameWhole", levelFrameWhole}, {"levelRestart", levelRestart}};
            for (const auto& [name, function] : kinds) {
                benchmark::RegisterBenchmark(name, function)
                    ->Args({number, scale})->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
            }
        }
    }
    return bench::runBenchmarks(argc, argv);
}

// The bitmap cache's start-up job: every level animation (PrepareCacheCommand's 37 kinds) made
// from the symbol library and prerendered from scratch, without a per-tick budget, at pixel
// scale 1 and 2. Goals on the reference machine: at most 250 ms at scale 1 and 600 ms at scale 2,
// at most 64 MB of cache at scale 2; each kind alone at scale 1, to see where that time goes. Then
// the per-tick cost of a level's worth of bitmap clip renderers playing those frames, which must
// allocate nothing.
#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "engine/cache/BitmapCache.h"
#include "engine/cache/CachePrerenderer.h"
#include "engine/cache/ClipPrerenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "game/app/PrepareCacheCommand.h"
#include "platform/ManualRuntime.h"
#include "platform/display/Stage.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/utils/StageReference.h"

namespace {

using boltreef::engine::cache::BitmapCache;
using boltreef::engine::cache::CachePrerenderer;
using boltreef::game::app::PrepareCacheCommand;
using boltreef::platform::utils::StageReference;

// An output at `scale` pixels a unit, which the cache renders at.
std::shared_ptr<boltreef::platform::display::Stage> outputAt(double scale) {
    auto stage = std::make_shared<boltreef::platform::display::Stage>();
    stage->setRenderScale(scale);
    StageReference::initialize(stage);
    return stage;
}

std::vector<std::string> clipKinds() {
    return std::vector<std::string>(PrepareCacheCommand::CLIP_KINDS.begin(), PrepareCacheCommand::CLIP_KINDS.end());
}

// Fills `cache` with every kind in one tick of an unlimited budget.
void prerenderAll(boltreef::platform::ManualRuntime& runtime, BitmapCache& cache) {
    CachePrerenderer prerenderer(cache);
    prerenderer.addClasses(clipKinds()).setFrameTimeLimit(std::numeric_limits<double>::infinity());
    bool done = false;
    prerenderer.onComplete([&done] { done = true; });
    prerenderer.execute();
    while (!done) runtime.stepFrame();
}

void BM_PrerenderAllKinds(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0));
    boltreef::platform::ManualRuntime runtime;
    auto stage = outputAt(scale);
    boltreef::platform::symbols::SymbolLibrary::instance();  // parsed at start-up, not by the job
    double bytes = 0, frames = 0, reused = 0;
    for (auto _ : state) {
        boltreef::engine::cache::ClipPrerenderer::resetStatistics();
        BitmapCache cache;  // from scratch every time
        prerenderAll(runtime, cache);
        const auto total = boltreef::engine::cache::ClipPrerenderer::statistics().total();
        bytes = total.totalBytes();
        frames = total.framesRendered();
        reused = total.framesReused();
    }
    state.counters["cache_MB"] = bytes / 1e6;
    state.counters["frames_rendered"] = frames;
    state.counters["frames_reused"] = reused;
    StageReference::reset();
}
BENCHMARK(BM_PrerenderAllKinds)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

// One kind at scale 1, fresh from the symbol library each time: which clips the job's time goes to.
void BM_PrerenderOneKind(benchmark::State& state) {
    const std::string kind(PrepareCacheCommand::CLIP_KINDS.at(static_cast<std::size_t>(state.range(0))));
    state.SetLabel(kind);
    auto stage = outputAt(1);
    const auto& library = boltreef::platform::symbols::SymbolLibrary::instance();
    double bytes = 0;
    for (auto _ : state) {
        boltreef::engine::cache::ClipPrerenderer::resetStatistics();
        boltreef::engine::cache::ClipPrerenderer prerenderer(library.create(kind));
        prerenderer.renderAllFrames();
        bytes = prerenderer.statRecord().totalBytes();
    }
    state.counters["MB"] = bytes / 1e6;
    StageReference::reset();
}
BENCHMARK(BM_PrerenderOneKind)->DenseRange(0, PrepareCacheCommand::CLIP_KINDS.size() - 1)->Unit(benchmark::kMillisecond);

// 60 cached animations playing in a loop, as a busy level shows them: one engine tick.
void BM_TickSixtyBitmapClips(benchmark::State& state) {
    boltreef::platform::ManualRuntime runtime;
    auto stage = outputAt(2);
    BitmapCache cache;
    prerenderAll(runtime, cache);
    auto engine = std::make_shared<boltreef::engine::core::Engine>();
    auto entity = std::make_shared<boltreef::engine::core::Entity>();
    const std::vector<std::string> kinds = clipKinds();
    for (int i = 0; i < 60; ++i) {
        auto renderer = std::make_shared<boltreef::engine::rendering::BitmapClipRenderer>(
            cache.getFrames(kinds[static_cast<std::size_t>(i) % kinds.size()]));
        renderer->autoPlay();
        stage->addChild(renderer->content());
        entity->addComponent(renderer);
    }
    engine->addComponent(entity);
    engine->start();
    engine->doStepsForce(3);  // the renderers' listeners join the tick list
    const long before = boltreef::bench::allocationCount();
    for (auto _ : state) engine->doStepsForce(1);
    boltreef::bench::reportAllocationsPerTick(state, boltreef::bench::allocationCount() - before);
    engine->stop();
    StageReference::reset();
}
BENCHMARK(BM_TickSixtyBitmapClips);

}  // namespace

BENCHMARK_MAIN();

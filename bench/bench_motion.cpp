// Tween manager ticks: 1000 running tweens (with a count of heap allocations per tick, there must
// be none), and the churn of tweens that start and complete within one tick.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "common/reflection/INumericProperties.h"
#include "motion/TweenManager.h"
#include "platform/Runtime.h"

namespace {
std::atomic<long> allocationCount{0};
}

void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Paired with the malloc above; GCC cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using boltreef::motion::TweenManager;

class Sprite : public boltreef::common::reflection::INumericProperties {
public:
    bool hasNumericProperty(std::string_view name) const override { return name == "x" || name == "alpha"; }
    double getNumericProperty(std::string_view name) const override { return name == "x" ? x_ : alpha_; }
    void setNumericProperty(std::string_view name, double value) override { (name == "x" ? x_ : alpha_) = value; }

private:
    double x_ = 0;
    double alpha_ = 1;
};

void BM_Tick1000RunningTweens(benchmark::State& state) {
    boltreef::platform::ManualRuntime runtime;
    TweenManager manager;
    std::vector<Sprite> sprites(1000);
    for (auto& sprite : sprites) manager.tween(&sprite, 1e12).to({{"x", 100}, {"alpha", 0}});
    runtime.stepFrame();  // the first tick reads the start values

    long allocationsBefore = allocationCount.load();
    for (auto _ : state) manager.onFrame();
    long allocations = allocationCount.load() - allocationsBefore;

    state.counters["allocations_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["tweens"] = manager.tweensCount();
    if (allocations != 0) state.SkipWithError("a tick allocated memory");
}
BENCHMARK(BM_Tick1000RunningTweens);

void BM_Start1000TweensAndCompleteThemInOneTick(benchmark::State& state) {
    boltreef::platform::ManualRuntime runtime;
    TweenManager manager;
    std::vector<Sprite> sprites(1000);
    for (auto _ : state) {
        for (auto& sprite : sprites) manager.tween(&sprite, 0).to("x", 5);
        runtime.stepFrame();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Start1000TweensAndCompleteThemInOneTick);

void BM_OverrideOneOfManyTweensOfATarget(benchmark::State& state) {
    boltreef::platform::ManualRuntime runtime;
    TweenManager manager;
    Sprite sprite;
    for (auto _ : state) {
        manager.tween(&sprite, 1000).to("x", 5);
        runtime.stepFrame();  // the newest takes "x" from the one before, which is dropped
    }
    state.counters["tweens"] = manager.tweensCount();
}
BENCHMARK(BM_OverrideOneOfManyTweensOfATarget);

}  // namespace

BENCHMARK_MAIN();

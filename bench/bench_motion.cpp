// Tween manager ticks: 1000 running tweens (with a count of heap allocations per tick, there must
// be none), and the churn of tweens that start and complete within one tick.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "common/reflection/INumericProperties.h"
#include "motion/TweenManager.h"
#include "platform/ManualRuntime.h"

#include "AllocationCounter.h"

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

    long allocationsBefore = boltreef::bench::allocationCount();
    for (auto _ : state) manager.onFrame();
    boltreef::bench::reportAllocationsPerTick(state, boltreef::bench::allocationCount() - allocationsBefore);

    state.counters["tweens"] = manager.tweensCount();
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

// One engine tick over 1000 components that each listen to frames, and an event dispatched to
// several listeners, with a count of heap allocations made by each (there must be none).
#include <benchmark/benchmark.h>

#include <memory>

#include "common/events/EventSender.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "platform/ManualRuntime.h"

#include "AllocationCounter.h"

namespace {

using boltreef::engine::core::Component;
using boltreef::engine::core::Engine;

class Ticker : public Component {
public:
    std::string_view className() const override { return "Ticker"; }
    long ticks = 0;

protected:
    void onInitialize() override {
        Component::onInitialize();
        addFrameListener(bind(&Ticker::tick));
    }

private:
    void tick() { ++ticks; }
};

void BM_EngineTick1000Components(benchmark::State& state) {
    boltreef::platform::ManualRuntime runtime;
    auto engine = std::make_shared<Engine>();
    for (int i = 0; i < 1000; ++i) engine->addComponent(std::make_shared<Ticker>());
    engine->start();
    engine->doStepsForce(2);  // the first tick only takes the processors in

    long allocationsBefore = boltreef::bench::allocationCount();
    for (auto _ : state) engine->doStepsForce(1);
    boltreef::bench::reportAllocationsPerTick(state, boltreef::bench::allocationCount() - allocationsBefore);

    state.counters["processors"] = static_cast<double>(engine->processManager().processorCount());
    engine->stop();
}
BENCHMARK(BM_EngineTick1000Components);

// Contact and completion events dispatch inside ticks, often to several listeners: no allocation.
void BM_DispatchToThreeListeners(benchmark::State& state) {
    struct Source {
        boltreef::common::events::EventSender<Source, int> changed{*this};
    } source;
    long sum = 0;
    source.changed.addListener([&] { ++sum; });
    source.changed.addListener([&](Source&) { ++sum; });
    source.changed.addListener([&](Source&, const int& value) { sum += value; });

    long allocationsBefore = boltreef::bench::allocationCount();
    for (auto _ : state) source.changed.dispatch(2);
    boltreef::bench::reportAllocationsPerTick(state, boltreef::bench::allocationCount() - allocationsBefore);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_DispatchToThreeListeners);

}  // namespace

BOLTREEF_BENCHMARK_MAIN()

// One engine tick over 1000 components that each listen to frames, and a count
// of heap allocations made by ticks (there must be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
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

    long allocationsBefore = allocationCount.load();
    for (auto _ : state) engine->doStepsForce(1);
    long allocations = allocationCount.load() - allocationsBefore;

    state.counters["allocations_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["processors"] = static_cast<double>(engine->processManager().processorCount());
    if (allocations != 0) state.SkipWithError("a tick allocated memory");
    engine->stop();
}
BENCHMARK(BM_EngineTick1000Components);

}  // namespace

BENCHMARK_MAIN();

#include "AllocationCounter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Paired with the malloc above; GCC cannot see that through the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace boltreef::bench {

long allocationCount() { return allocations.load(std::memory_order_relaxed); }

namespace {
bool failed = false;
}

void reportAllocationsPerTick(benchmark::State& state, long allocations) {
    state.counters["allocations_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations == 0) return;
    // Not an error of the run: Google Benchmark's statistics of repetitions that all errored call
    // a null function. The figure stays in the table, the message goes to stderr, and the program
    // fails when it ends.
    failed = true;
    std::fprintf(stderr, "a tick allocated memory: %ld allocations in %lld ticks\n", allocations,
                 static_cast<long long>(state.iterations()));
}

bool allocationsFailed() { return failed; }

int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}

}  // namespace boltreef::bench

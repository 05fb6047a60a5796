#pragma once
#include <benchmark/benchmark.h>

namespace boltreef::bench {

// Heap allocations made through the global operator new since the program started. Linking
// AllocationCounter.cpp replaces operator new with a counting one (see bench/CMakeLists.txt).
long allocationCount();

// Publishes allocations / iterations as "allocations_per_tick"; when a tick allocated anything
// it says so on stderr and the program fails (runBenchmarks returns 1): per-tick paths must not
// allocate.
void reportAllocationsPerTick(benchmark::State& state, long allocations);
bool allocationsFailed();

// What BENCHMARK_MAIN runs, failing when a tick allocated.
int runBenchmarks(int argc, char** argv);

}  // namespace boltreef::bench

#define BOLTREEF_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return boltreef::bench::runBenchmarks(argc, argv); }

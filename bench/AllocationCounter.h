#pragma once
#include <benchmark/benchmark.h>

namespace boltreef::bench {

// Heap allocations made through the global operator new since the program started. Linking
// AllocationCounter.cpp replaces operator new with a counting one (see bench/CMakeLists.txt).
long allocationCount();

// Publishes allocations / iterations as "allocations_per_tick" and fails the benchmark when a
// tick allocated anything: per-tick paths must not allocate.
void reportAllocationsPerTick(benchmark::State& state, long allocations);

}  // namespace boltreef::bench

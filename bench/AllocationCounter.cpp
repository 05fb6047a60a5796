#include "AllocationCounter.h"

#include <atomic>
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

void reportAllocationsPerTick(benchmark::State& state, long allocations) {
    state.counters["allocations_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations == 0) return;
    // The figure goes into the message: an errored run shows no counters.
    const std::string message = "a tick allocated memory: " + std::to_string(allocations) + " allocations in " +
                                std::to_string(state.iterations()) + " ticks";
    state.SkipWithError(message.c_str());
}

}  // namespace boltreef::bench

// Start-up and instancing cost of the symbol library.
#include <benchmark/benchmark.h>

#include "platform/symbols/SymbolLibrary.h"

using boltreef::platform::symbols::SymbolLibrary;

// Reading every embedded symbol document (done once at start-up).
static void BM_ParseEmbeddedSymbols(benchmark::State& state) {
    const auto documents = SymbolLibrary::embeddedDocuments();
    for (auto _ : state) benchmark::DoNotOptimize(SymbolLibrary::fromDocuments(documents));
}
BENCHMARK(BM_ParseEmbeddedSymbols)->Unit(benchmark::kMicrosecond);

// A fresh template, as every level item asks for one.
static void BM_CreateSymbol(benchmark::State& state, const char* name) {
    const SymbolLibrary& library = SymbolLibrary::instance();
    for (auto _ : state) benchmark::DoNotOptimize(library.create(name));
}
BENCHMARK_CAPTURE(BM_CreateSymbol, McNut, "McNut")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CreateSymbol, McBack1, "McBack1")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

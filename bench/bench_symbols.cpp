// Start-up and instancing cost of the symbol library.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/symbols/SymbolLibrary.h"

using boltreef::platform::symbols::SymbolLibrary;
using boltreef::platform::symbols::SourceDocument;

// Reading every embedded symbol document (done once at start-up).
static void BM_ParseEmbeddedSymbols(benchmark::State& state) {
    const auto documents = SymbolLibrary::embeddedDocuments();
    for (auto _ : state) benchmark::DoNotOptimize(SymbolLibrary::fromDocuments(documents));
}
BENCHMARK(BM_ParseEmbeddedSymbols)->Unit(benchmark::kMicrosecond);

// One document of N small symbols (about 4 lines each): reading time should grow with N, not N².
static void BM_ParseLongDocument(benchmark::State& state) {
    std::string text = "<library>\n  <color name=\"ink\" value=\"#1b2a41\"/>\n";
    for (int64_t i = 0; i < state.range(0); ++i) {
        text += "  <symbol name=\"S" + std::to_string(i) + "\">\n    <rect x=\"-5\" y=\"-5\" w=\"10\" h=\"10\" fill=\"ink\"/>\n";
        text += "    <circleMarker name=\"sh_body\" r=\"4\"/>\n  </symbol>\n";
    }
    text += "</library>\n";
    const std::vector<SourceDocument> documents = {{"symbols/long.sym", text}};
    for (auto _ : state) benchmark::DoNotOptimize(SymbolLibrary::fromDocuments(documents));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseLongDocument)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMillisecond)->Complexity();

// A fresh template, as every level item asks for one.
static void BM_CreateSymbol(benchmark::State& state, const char* name) {
    const SymbolLibrary& library = SymbolLibrary::instance();
    for (auto _ : state) benchmark::DoNotOptimize(library.create(name));
}
BENCHMARK_CAPTURE(BM_CreateSymbol, McNut, "McNut")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CreateSymbol, McBack1, "McBack1")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

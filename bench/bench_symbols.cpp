// Start-up and instancing cost of the symbol library, and what a level's background
// costs to turn into bitmaps when the level is built.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/AnimatedClip.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayContainer.h"
#include "platform/symbols/SymbolLibrary.h"

using boltreef::platform::display::AnimatedClip;
using boltreef::platform::display::BitmapData;
using boltreef::platform::display::DisplayContainer;
using boltreef::platform::display::Matrix;
using boltreef::platform::display::Rectangle;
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

// Building a level's background: the still children before the first animated one are
// drawn into one opaque stage picture, every frame of each animated child into its own
// bitmap cut to that frame's bounds (the animated children step their own timeline only).
// Counters: "frames" rendered and "MB" the frame bitmaps keep while the level runs.
static void BM_PrerenderBackground(benchmark::State& state, const char* name) {
    const double scale = static_cast<double>(state.range(0));
    const SymbolLibrary& library = SymbolLibrary::instance();
    std::size_t bytes = 0;
    int frames = 0;
    for (auto _ : state) {
        auto back = library.create(name);
        auto& container = dynamic_cast<DisplayContainer&>(*back);
        bytes = 0;
        frames = 0;
        auto still = std::make_shared<DisplayContainer>();
        while (container.numChildren() > 0) {
            auto child = container.getChildAt(0);
            auto* clip = dynamic_cast<AnimatedClip*>(child.get());
            if (clip && clip->totalFrames() > 1) break;
            still->addChild(child);
        }
        BitmapData stage(700, 525, false, 0, scale);
        stage.draw(*still, Matrix{}, nullptr, true);
        bytes += std::size_t(stage.pixelWidth()) * stage.pixelHeight() * 3;
        while (container.numChildren() > 0) {
            auto child = container.getChildAt(0);
            auto wrapper = std::make_shared<DisplayContainer>();
            wrapper->addChild(child);
            auto* clip = dynamic_cast<AnimatedClip*>(child.get());
            const int total = clip ? clip->totalFrames() : 1;
            for (int frame = 1; frame <= total; ++frame) {
                if (clip) clip->gotoAndStop(frame);
                const Rectangle r = wrapper->getBounds(wrapper.get());
                const double left = std::floor(r.left()), top = std::floor(r.top());
                const int w = static_cast<int>(std::ceil(r.right()) - left);
                const int h = static_cast<int>(std::ceil(r.bottom()) - top);
                if (w <= 0 || h <= 0) continue;
                BitmapData bitmap(w, h, true, 0, scale);
                bitmap.draw(*wrapper, Matrix{1, 0, 0, 1, -left, -top}, nullptr, true);
                bytes += std::size_t(bitmap.pixelWidth()) * bitmap.pixelHeight() * 4;
                ++frames;
                benchmark::DoNotOptimize(bitmap.pixels());
            }
        }
    }
    state.counters["frames"] = frames;
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
#define BACKGROUND_BENCHMARK(NAME) \
    BENCHMARK_CAPTURE(BM_PrerenderBackground, NAME, #NAME)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)
BACKGROUND_BENCHMARK(McBack1);
BACKGROUND_BENCHMARK(McBack2);
BACKGROUND_BENCHMARK(McBack3);
BACKGROUND_BENCHMARK(McBack4);
BACKGROUND_BENCHMARK(McBack5);
BACKGROUND_BENCHMARK(McBack6);

BENCHMARK_MAIN();

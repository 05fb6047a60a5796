// Start-up and instancing cost of the symbol library, what a level's background costs to turn
// into bitmaps when the level is built, and what the pictures a level draws as vectors on every
// tick cost to draw.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/cache/BitmapUtil.h"
#include "engine/cache/ClipPrerenderer.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/utils/StageReference.h"

using boltreef::engine::cache::BitmapUtil;
using boltreef::engine::cache::ClipPrerenderer;
using boltreef::platform::display::AnimatedClip;
using boltreef::platform::display::DisplayContainer;
using boltreef::platform::display::Rectangle;
using boltreef::platform::display::Stage;
using boltreef::platform::utils::StageReference;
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

// Building a level's background, as the level does it: the still children before the first
// animated one flattened into one opaque stage picture, every frame of each animated child
// prerendered into its own bitmap, at the output's pixel scale. Counters: "frames" rendered and
// "MB" of bitmaps the level keeps while it runs.
static void BM_PrerenderBackground(benchmark::State& state, const char* name) {
    auto stage = std::make_shared<Stage>();
    stage->setRenderScale(static_cast<double>(state.range(0)));
    StageReference::initialize(stage);
    const SymbolLibrary& library = SymbolLibrary::instance();
    std::size_t bytes = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        auto back = library.create(name);
        auto& children = dynamic_cast<DisplayContainer&>(*back);
        bytes = 0;
        frames = 0;
        auto still = std::make_shared<DisplayContainer>();
        while (children.numChildren() > 0) {
            auto* clip = dynamic_cast<AnimatedClip*>(children.getChildAt(0).get());
            if (clip && clip->totalFrames() > 1) break;
            still->addChild(children.getChildAt(0));
        }
        auto picture = BitmapUtil::getBitmapPixels(*still, Rectangle{0, 0, 700, 525}, false);
        bytes += std::size_t(picture->pixelWidth()) * std::size_t(picture->pixelHeight()) * 3;
        while (children.numChildren() > 0) {
            ClipPrerenderer prerenderer(children.getChildAt(0));
            for (const auto& frame : *prerenderer.renderAllFrames()) {
                if (!frame) continue;
                bytes += frame->dataSize();
                ++frames;
            }
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    StageReference::reset();
}
#define BACKGROUND_BENCHMARK(NAME) \
    BENCHMARK_CAPTURE(BM_PrerenderBackground, NAME, #NAME)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)
BACKGROUND_BENCHMARK(McBack1);
BACKGROUND_BENCHMARK(McBack2);
BACKGROUND_BENCHMARK(McBack3);
BACKGROUND_BENCHMARK(McBack4);
BACKGROUND_BENCHMARK(McBack5);
BACKGROUND_BENCHMARK(McBack6);
BACKGROUND_BENCHMARK(McBack7);
BACKGROUND_BENCHMARK(McBack8);

// The pictures a level keeps as vectors and draws on every tick, on an otherwise empty stage at
// output scale 1 and 2: a school of 8 fish at their mid size, 40 rising bubbles, a tube's current
// of 10 tiles; "nothing" is what drawing the empty stage costs anyway.
static void BM_DrawLivePictures(benchmark::State& state, const char* name, int count, double scale) {
    auto stage = std::make_shared<Stage>();
    stage->setRenderScale(static_cast<double>(state.range(0)));
    const SymbolLibrary& library = SymbolLibrary::instance();
    for (int i = 0; name && i < count; ++i) {
        auto picture = library.create(name);
        // Tiles lie edge to edge in one row; fish and bubbles in a grid, every other one facing left.
        const bool tile = std::string(name) == "McTubeFlowAnim";
        picture->setPosition(tile ? 150 + i * 40 : 60 + (i % 8) * 80, tile ? 260 : 60 + (i / 8) * 90);
        picture->setScaleX(tile || i % 2 == 0 ? scale : -scale);
        picture->setScaleY(scale);
        stage->addChild(picture);
    }
    boltreef::platform::display::BitmapData frame(Stage::WIDTH, Stage::HEIGHT, false, 0xFF000000,
                                                  static_cast<double>(state.range(0)));
    for (auto _ : state) {
        stage->renderTo(frame);
        benchmark::DoNotOptimize(frame.pixels());
    }
}
BENCHMARK_CAPTURE(BM_DrawLivePictures, nothing, nullptr, 0, 1.0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawLivePictures, fish, "McFish1", 8, 0.75)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawLivePictures, bubbles, "McTouchBubble", 40, 0.6)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawLivePictures, current, "McTubeFlowAnim", 10, 1.0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

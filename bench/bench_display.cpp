// Compositing cost of a typical level frame: one opaque full-stage background
// bitmap plus 60 rotated 64 x 64 sprites, at output scale 1 and 2, sprites
// drawn nearest-neighbour (the frame renderers' default) or smoothed.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::platform::display;

namespace {

// Gives a transparent 64 x 64 picture with the vector art already drawn into it, at the pixel
// scale of the output. The circle spans 4 to 60 on both axes, and half of its 3-wide outline still
// fits inside the edges.
std::shared_ptr<BitmapData> sprite(double scale) {
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().lineStyle(3, 0x5A3A10);
    shape->graphics().beginFill(0xE8A040);
    shape->graphics().drawCircle(32, 32, 28);
    shape->graphics().beginFill(0x202020);
    shape->graphics().drawRect(26, 6, 12, 20);
    auto data = std::make_shared<BitmapData>(64, 64, true, 0, scale);
    data->draw(*shape, Matrix{}, nullptr, true);
    return data;
}

// The vector drawing happens here, once; the stage that comes back holds only bitmaps, and all 60
// sprites share one BitmapData.
std::shared_ptr<Stage> scene(double scale, bool smoothing) {
    auto stage = std::make_shared<Stage>();
    stage->setRenderScale(scale);
    auto background = std::make_shared<BitmapData>(700, 525, false, 0xFF1C5C9A, scale);
    auto sea = std::make_shared<VectorShape>();
    sea->graphics().beginGradientFill(GradientType::Linear, {0x7FD4F0, 0x0B2545}, {1, 1}, {0, 255},
                                      Graphics::createGradientBox(700, 525, 1.5708));
    sea->graphics().drawRect(0, 0, 700, 525);
    background->draw(*sea);
    stage->addChild(std::make_shared<Bitmap>(background));
    auto picture = sprite(scale);
    for (int i = 0; i < 60; ++i) {
        auto holder = std::make_shared<DisplayContainer>();
        auto bitmap = std::make_shared<Bitmap>(picture, smoothing);
        // Puts the picture's centre on the holder's origin, so that the holder's rotation turns it
        // in place instead of swinging it round its corner.
        bitmap->setPosition(-32, -32);
        holder->addChild(bitmap);
        // Ten columns by six rows: i = 59 lands at 40 + 9 * 65 = 625, 50 + 5 * 80 = 450, still on
        // the stage.
        holder->setPosition(40 + (i % 10) * 65, 50 + (i / 10) * 80);
        holder->setRotation(i * 17.0);
        stage->addChild(holder);
    }
    return stage;
}

// The first argument is the scale, the second turns smoothing on when it is not 0. Scene and
// target are built before the loop, so only renderTo is timed.
void compositeStage(benchmark::State& state) {
    double scale = static_cast<double>(state.range(0));
    auto stage = scene(scale, state.range(1) != 0);
    BitmapData frame(Stage::WIDTH, Stage::HEIGHT, false, 0xFF000000, scale);
    for (auto _ : state) {
        stage->renderTo(frame);
        benchmark::DoNotOptimize(frame.pixels());
    }
    state.SetLabel("scale " + std::to_string(state.range(0)) + (state.range(1) ? ", smoothed" : ", nearest"));
}

}  // namespace

BENCHMARK(compositeStage)
    ->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();

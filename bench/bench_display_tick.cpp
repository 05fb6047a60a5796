// Per-tick work of the display tree, without drawing: a stage tick with 40 playing two-frame clips (each
// swapping its timeline pictures, one of them a group, every frame) and a pointer moving over nested
// containers with listeners. Both must allocate nothing once warmed up.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::platform::display;

namespace {

std::shared_ptr<VectorShape> square(std::uint32_t colour) {
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().beginFill(colour);
    shape->graphics().drawRect(0, 0, 30, 30);
    return shape;
}

std::shared_ptr<Stage> clipScene() {
    auto stage = std::make_shared<Stage>();
    for (int i = 0; i < 40; ++i) {
        auto clip = std::make_shared<AnimatedClip>();
        auto group = std::make_shared<DisplayContainer>();  // a nested picture: its subtree is told too
        group->addChild(square(0xFF0000));
        int first = clip->addInstance(group);
        int second = clip->addInstance(square(0x0000FF));
        clip->place(1, first);
        clip->place(2, second);
        clip->refreshFrame();
        clip->setPosition((i % 10) * 60.0, (i / 10) * 60.0);
        stage->addChild(clip);
    }
    return stage;
}

void BM_StageTick40Clips(benchmark::State& state) {
    auto stage = clipScene();
    for (int i = 0; i < 4; ++i) stage->advanceFrame();  // warm up the tick's lists
    const long before = boltreef::bench::allocationCount();
    for (auto _ : state) stage->advanceFrame();
    boltreef::bench::reportAllocationsPerTick(state, boltreef::bench::allocationCount() - before);
}
BENCHMARK(BM_StageTick40Clips);

void BM_PointerMoveOverNestedLayers(benchmark::State& state) {
    auto stage = std::make_shared<Stage>();
    int heard = 0;
    EventListener count = [&heard](Event&) { ++heard; };
    DisplayContainer* parent = stage.get();
    for (int depth = 0; depth < 6; ++depth) {
        auto layer = std::make_shared<DisplayContainer>();
        layer->addEventListener(Event::POINTER_MOVE, count);
        for (int i = 0; i < 8; ++i) {
            auto item = square(0x00FF00);
            item->setPosition(i * 40.0, 0);
            layer->addChild(item);
        }
        parent->addChild(layer);
        parent = layer.get();
    }
    const long before = boltreef::bench::allocationCount();
    for (auto _ : state) stage->pointerMove(10, 10);
    boltreef::bench::reportAllocationsPerTick(state, boltreef::bench::allocationCount() - before);
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_PointerMoveOverNestedLayers);

}  // namespace

BOLTREEF_BENCHMARK_MAIN()

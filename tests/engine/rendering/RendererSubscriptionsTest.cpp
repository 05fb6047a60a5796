#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/EngineTestSupport.h"
#include "engine/core/Entity.h"
#include "engine/rendering/FrameLogRenderer.h"
#include "engine/rendering/RandomAnimations.h"
#include "engine/rendering/SpriteRenderer.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PointerEvent.h"

using namespace boltreef::engine;
using boltreef::platform::display::DisplayContainer;
using boltreef::platform::display::Event;
using boltreef::platform::display::PointerEvent;
using fixtures::FrameLogRenderer;
using rendering::SpriteRenderer;

namespace {

// How a renderer's life ends. Its handlers touch its own members, so a handler that runs after
// the renderer is freed is a use after free the sanitizer reports; a kept renderer shows a call
// by its effect.
enum class End { Disposed, DisposedAndFreed, FreedUndisposed };
constexpr std::pair<End, const char*> ENDS[] = {
    {End::Disposed, "disposed, still referenced"},
    {End::DisposedAndFreed, "disposed and freed"},
    {End::FreedUndisposed, "freed without disposal"},
};

class RendererSubscriptionsTest : public ::testing::Test, protected core::testing::EngineFixture {
protected:
    void SetUp() override { engine->start(); }

    // Disposed by leaving the engine (joining it first if need be), then freed if asked;
    // or freed straight away, never having joined.
    template <class T>
    void finish(std::shared_ptr<T>& component, End end) {
        if (end != End::FreedUndisposed) {
            if (component->parent() == nullptr) engine->addComponent(component);
            engine->removeComponent(*component);
        }
        if (end != End::Disposed) component.reset();
    }
};

}  // namespace

TEST_F(RendererSubscriptionsTest, APictureThatOutlivesItsSpriteRendererRelaysNoPointerEvent) {
    using Accessor = SpriteRenderer::PointerEvent& (SpriteRenderer::*)();
    const std::pair<const char*, Accessor> relays[] = {
        {Event::CLICK, &SpriteRenderer::clickEvent},
        {Event::POINTER_DOWN, &SpriteRenderer::pressEvent},
        {Event::POINTER_OVER, &SpriteRenderer::mouseOverEvent},
        {Event::POINTER_OUT, &SpriteRenderer::mouseOutEvent},
    };
    for (auto [end, what] : ENDS) {
        for (auto [type, accessor] : relays) {
            SCOPED_TRACE(std::string(what) + ", " + type);
            auto sprite = std::make_shared<DisplayContainer>();
            auto renderer = std::make_shared<SpriteRenderer>(sprite);
            int heard = 0;
            ((*renderer).*accessor)().addListener([&heard] { ++heard; });
            PointerEvent pointer(type, 5, 5);
            sprite->dispatchEvent(pointer);
            ASSERT_EQ(heard, 1);

            finish(renderer, end);
            sprite->dispatchEvent(pointer);
            EXPECT_EQ(heard, 1);
            EXPECT_FALSE(sprite->hasEventListener(type));
        }
    }
}

// Items belong to the scene and play on after the component that starts them has gone.
TEST_F(RendererSubscriptionsTest, RandomAnimationsEndedWhileAnItemPlaysHearNotItsCompletion) {
    for (auto [end, what] : ENDS) {
        SCOPED_TRACE(what);
        auto item = std::make_shared<FrameLogRenderer>(4);
        auto animations = std::make_shared<rendering::RandomAnimations>(10, 2);  // its timer fires every tick
        animations->addItem(item);
        engine->addComponent(item);
        if (end == End::FreedUndisposed) {
            item->setCurrentFrame(1);
            item->playForward();
        } else {
            engine->addComponent(animations);
            engine->doStepsForce(2);  // the timer joins, then starts the only item
            ASSERT_EQ(animations->playingCount(), 1u);
        }
        ASSERT_TRUE(item->isPlaying());

        finish(animations, end);
        engine->doStepsForce(8);  // the item completes; a live timer would reach a freed component too
        EXPECT_FALSE(item->isPlaying());
        EXPECT_EQ(item->playCompleteEvent().listenerCount(), 0u);
        if (animations) {
            EXPECT_EQ(animations->playingCount(), 1u);  // the completion went unheard
        }
        engine->removeComponent(*item);
    }
}

TEST_F(RendererSubscriptionsTest, FrameListenersOfADisposedRendererStop) {
    for (End end : {End::Disposed, End::DisposedAndFreed}) {
        SCOPED_TRACE(end == End::Disposed ? "kept" : "freed");
        auto clip = std::make_shared<FrameLogRenderer>(5);
        clip->autoPlay();
        auto position = std::make_shared<components::Position>(0, 0);
        auto follower = std::make_shared<rendering::DisplayObjectRenderer>(std::make_shared<DisplayContainer>());
        follower->setPosition(position).setRenderOnFrame(true);
        engine->addComponents({clip, follower});
        engine->doStepsForce(2);
        ASSERT_FALSE(clip->shown.empty());
        clip->shown.clear();

        finish(clip, end);
        finish(follower, end);
        position->x = 10;
        engine->doStepsForce(3);
        EXPECT_EQ(engine->processManager().processorCount(), 0u);
        if (clip) {
            EXPECT_TRUE(clip->shown.empty());
            EXPECT_FALSE(clip->isPlaying());
        }
        if (follower) {
            EXPECT_EQ(follower->content()->x(), 0);
        }
    }
}

// The completion is dispatched from outside the frame loop, so nothing else keeps the renderer
// alive once the first listener has let it go.
TEST_F(RendererSubscriptionsTest, ARendererFreedByAnEarlierListenerOfItsCompletionIsNotCalledToRemoveItself) {
    auto entity = std::make_shared<core::Entity>();
    auto renderer = std::make_shared<FrameLogRenderer>(3);
    rendering::IClipRenderer::PlayCompleteEvent& completion = renderer->playCompleteEvent();
    std::weak_ptr<FrameLogRenderer> watch = renderer;
    renderer->onPlayComplete([&] {
        engine->removeComponent(*entity);
        entity.reset();
        renderer.reset();
    });
    renderer->removeOnComplete();
    entity->addComponent(renderer);
    engine->addComponent(entity);

    completion.dispatch();
    EXPECT_TRUE(watch.expired());
}

TEST_F(RendererSubscriptionsTest, ARendererInitializedAgainStillRemovesItselfOnCompletion) {
    auto renderer = std::make_shared<FrameLogRenderer>(2);
    renderer->removeOnComplete();
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        auto entity = std::make_shared<core::Entity>();
        entity->addComponent(renderer);
        engine->addComponent(entity);
        renderer->setCurrentFrame(1);
        renderer->playForward();
        engine->doStepsForce(4);
        EXPECT_EQ(renderer->parent(), nullptr);
        EXPECT_TRUE(renderer->isDisposed());
        renderer->resetComponentState();
    }
}

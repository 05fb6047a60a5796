/*
 * Checks how a renderer drives its display picture: placement from shared component values,
 * relaying of pointer events, and bounds in a chosen coordinate space. Placement and bounds are
 * read straight from the picture with no engine running. The checks of frame following and of
 * disposal start the fixture's engine and go through it step by step, since both depend on the
 * renderer joining or leaving it.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "common/errors/ContractErrors.h"
#include "engine/core/EngineTestSupport.h"
#include "engine/rendering/SpriteRenderer.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::engine;
using namespace boltreef::platform::display;
using components::Position;
using components::Rotation;

namespace {

class DisplayObjectRendererTest : public ::testing::Test, protected core::testing::EngineFixture {};

// The rectangle starts at the local origin, so the unscaled bounds are 0, 0, w, h, which the size
// and bounds checks count on.
std::shared_ptr<VectorShape> box(double w, double h) {
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, w, h);
    return shape;
}

}  // namespace

TEST_F(DisplayObjectRendererTest, PlacesThePictureFromTheSharedValuesOnceOrEveryTick) {
    EXPECT_THROW(rendering::DisplayObjectRenderer(nullptr), boltreef::common::errors::NullPointerError);

    auto picture = box(20, 10);
    auto renderer = std::make_shared<rendering::DisplayObjectRenderer>(picture);
    auto position = std::make_shared<Position>(30, 40);
    // Rotation holds radians while the picture takes degrees, so pi / 2 must arrive as 90. The
    // setters alone place the picture here.
    renderer->setPosition(position).setRotation(std::make_shared<Rotation>(std::numbers::pi / 2));
    EXPECT_DOUBLE_EQ(picture->x(), 30);
    EXPECT_DOUBLE_EQ(picture->rotation(), 90);
    rendering::DisplayObjectRenderer sized(box(20, 10));
    // The 20 by 10 box has to become 40 by 5: width doubles while height halves, so one common
    // factor would not do.
    sized.setSize(std::make_shared<components::Size>(40, 5));
    EXPECT_DOUBLE_EQ(sized.content()->width(), 40);
    EXPECT_DOUBLE_EQ(sized.content()->height(), 5);

    engine->addComponent(renderer);
    engine->start();
    position->x = 50;  // shared: shows only when render runs again
    engine->doStepsForce(3);
    EXPECT_DOUBLE_EQ(picture->x(), 30);

    renderer->setRenderOnFrame(true);
    position->x = 60;
    engine->doStepsForce(2);  // joins at the end of the first tick, follows in the second
    EXPECT_DOUBLE_EQ(picture->x(), 60);
    renderer->setRenderOnFrame(false);
    position->x = 70;
    engine->doStepsForce(2);
    EXPECT_DOUBLE_EQ(picture->x(), 60);
}

TEST_F(DisplayObjectRendererTest, SpriteTakesNoTapsUntilTurnedOnAndDropsItsListenersWhenDisposed) {
    auto sprite = std::make_shared<DisplayContainer>();
    sprite->addChild(box(20, 20));
    auto renderer = std::make_shared<rendering::SpriteRenderer>(sprite);
    EXPECT_FALSE(sprite->mouseEnabled());
    EXPECT_FALSE(sprite->mouseChildren());
    EXPECT_FALSE(sprite->hasEventListener(Event::CLICK));  // senders are made on first access

    int clicks = 0, presses = 0;
    renderer->clickEvent().addListener([&] { ++clicks; });
    // A listener may take the sender, as here, or nothing, as the click listener above.
    renderer->pressEvent().addListener([&](rendering::SpriteRenderer& sender) {
        EXPECT_EQ(&sender, renderer.get());
        ++presses;
    });
    PointerEvent click(Event::CLICK, 5, 5), down(Event::POINTER_DOWN, 5, 5);
    sprite->dispatchEvent(click);
    sprite->dispatchEvent(down);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);

    engine->addComponent(renderer);
    engine->start();
    // Leaving the engine disposes the renderer. The sprite is still held by this test, so a relay
    // left on it would raise the click count to 2.
    engine->removeComponent(*renderer);
    EXPECT_FALSE(sprite->hasEventListener(Event::CLICK));
    EXPECT_FALSE(sprite->hasEventListener(Event::POINTER_DOWN));
    sprite->dispatchEvent(click);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DisplayObjectRendererTest, BoundsAreInThePicturesOwnContainerByDefault) {
    auto holder = std::make_shared<DisplayContainer>();
    // With the holder at scale 2, bounds measured outside it would read 6, 8, 20, 10; the expected
    // 3, 4, 10, 5 pins the default space to the direct parent.
    holder->setScale(2);
    auto picture = box(10, 5);
    picture->setPosition(3, 4);
    holder->addChild(picture);
    rendering::DisplayObjectRenderer renderer(picture);
    EXPECT_EQ(renderer.getBounds(), (Rectangle{3, 4, 10, 5}));
    // In the picture's own space its position drops out.
    EXPECT_EQ(renderer.getBounds(picture.get()), (Rectangle{0, 0, 10, 5}));
    renderer.setScale(0.5);
    EXPECT_EQ(renderer.getBounds(), (Rectangle{3, 4, 5, 2.5}));
}

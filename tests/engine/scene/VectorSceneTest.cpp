/*
 * Checks that scenes and layers keep the display tree in step with their components. Layers stack
 * under the scene's root, and pictures stack in a layer's content as their renderers are given
 * that layer through setLayer. A picture leaves again when its renderer moves to another layer, is
 * disposed or is destroyed. Stacking is compared as a string of picture names, lowest first, so
 * ALBC has A at the bottom and C on top.
 */
#include <gtest/gtest.h>

#include "common/errors/ContractErrors.h"
#include "engine/core/EngineTestSupport.h"
#include "engine/rendering/DisplayObjectRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "engine/scene/VectorScene.h"
#include "platform/display/DisplayContainer.h"

using namespace boltreef::engine;
using boltreef::platform::display::DisplayObject;
using boltreef::platform::display::DisplayContainer;

namespace {

// The name is what order() reads back, so the stacking tests give each renderer its own letter.
std::shared_ptr<rendering::DisplayObjectRenderer> renderer(const char* name) {
    auto picture = std::make_shared<DisplayContainer>();  // draws nothing: no rasteriser needed
    picture->setName(name);
    return std::make_shared<rendering::DisplayObjectRenderer>(picture);
}

std::string order(const scene::VectorLayer& layer) {
    std::string names;
    for (const auto& child : layer.content()->children()) names += child->name();
    return names;
}

class VectorSceneTest : public ::testing::Test, protected core::testing::EngineFixture {};

}  // namespace

TEST_F(VectorSceneTest, LayersStackInTheOrderAddedAndLeaveWithTheirContainers) {
    auto scene = std::make_shared<scene::VectorScene>();
    auto back = std::make_shared<scene::VectorLayer>(), middle = std::make_shared<scene::VectorLayer>(),
         fore = std::make_shared<scene::VectorLayer>();
    scene->addComponents({back, middle, fore});
    scene->addComponent(renderer("loose"));  // not a layer: joins the tree only
    // Four components went in, but only the three layers put a picture under the root.
    ASSERT_EQ(scene->root()->numChildren(), 3);
    EXPECT_EQ(scene->root()->getChildAt(0), back->content());
    EXPECT_EQ(scene->root()->getChildAt(2), fore->content());
    EXPECT_FALSE(scene->root()->mouseEnabled());
    EXPECT_FALSE(middle->content()->mouseEnabled());
    EXPECT_TRUE(middle->content()->mouseChildren());  // the pictures in it may take taps

    engine->addComponent(scene);
    engine->start();
    // The gap closes: fore moves down from index 2 to 1.
    scene->removeComponent(*middle);
    EXPECT_TRUE(middle->isDisposed());
    EXPECT_EQ(scene->root()->numChildren(), 2);
    EXPECT_EQ(scene->root()->getChildAt(1), fore->content());
}

TEST_F(VectorSceneTest, PicturesStackInTheOrderTheirRenderersGetTheLayer) {
    auto layer = std::make_shared<scene::VectorLayer>();
    auto a = renderer("A"), b = renderer("B"), c = renderer("C");
    a->setLayer(layer);
    b->setLayer(layer);  // visible at once, before any engine runs
    c->setLayer(layer);
    EXPECT_EQ(order(*layer), "ABC");
    EXPECT_EQ(layer->items().size(), 3u);

    auto low = renderer("L");
    // The index is set before the layer because it is applied on joining. In ABC, index 1 puts L
    // above A and pushes B and C up by one.
    low->setChildIndex(1);  // a preferred index below the top puts it there
    low->setLayer(layer);
    EXPECT_EQ(order(*layer), "ALBC");
    auto beyond = renderer("Z");
    // The layer has four pictures by now, so 40 is past the end and Z is appended, not refused.
    beyond->setChildIndex(40);  // no such place: on top
    beyond->setLayer(layer);
    EXPECT_EQ(order(*layer), "ALBCZ");

    auto other = std::make_shared<scene::VectorLayer>();
    // setLayer takes the renderer out of its old layer itself, so no removeItem call comes first;
    // one made afterwards throws, as does adding it again to the layer it is now in.
    b->setLayer(other);  // moving leaves the first layer
    EXPECT_EQ(order(*layer), "ALCZ");
    EXPECT_FALSE(layer->hasItem(*b));
    EXPECT_THROW(layer->removeItem(*b), boltreef::common::errors::ItemNotFoundError);
    EXPECT_THROW(other->addItem(*b), boltreef::common::errors::ItemAlreadyExistsError);
}

// A replacement renderer takes the index of the one it replaces, so the drawing order holds.
TEST_F(VectorSceneTest, AReplacementKeepsTheDrawingOrder) {
    auto entity = std::make_shared<core::Entity>();
    auto layer = std::make_shared<scene::VectorLayer>();
    engine->addComponents({layer, entity});
    engine->start();
    auto a = renderer("A"), b = renderer("B"), c = renderer("C");
    for (auto& r : {a, b, c}) {
        r->setLayer(layer);
        entity->addComponent(r);
    }
    auto replacement = renderer("R");
    // Read the index before b is removed, while its picture still has a place in the layer. It is
    // 1 in ABC; removal leaves AC, and R joining at 1 gives ARC.
    replacement->setChildIndex(b->childIndex());
    entity->removeComponent(*b);  // disposal takes its picture away
    replacement->setLayer(layer);
    entity->addComponent(replacement);
    EXPECT_EQ(order(*layer), "ARC");
    EXPECT_EQ(b->content()->parent(), nullptr);
    EXPECT_EQ(replacement->childIndex(), 1);
}

TEST_F(VectorSceneTest, ARendererDestroyedWithoutDisposalLeavesItsLayer) {
    auto layer = std::make_shared<scene::VectorLayer>();
    {
        // This is the only owner, and the renderer joins no entity or engine, so the end of the
        // block destroys it undisposed. The layer must neither keep it alive nor go on listing it.
        auto temporary = renderer("T");
        temporary->setLayer(layer);
        EXPECT_EQ(layer->items().size(), 1u);
    }
    EXPECT_TRUE(layer->items().empty());
    EXPECT_EQ(layer->content()->numChildren(), 0);
}

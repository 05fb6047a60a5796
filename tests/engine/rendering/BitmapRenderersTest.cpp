/*
 * Checks how clips and sprites become bitmaps and how the renderers place them on a stage.
 * ClipPrerenderer turns a clip into a list of frames, BitmapClipRenderer shows one entry of such a
 * list, and BitmapSpriteRenderer captures a single sprite. Positions and sizes are in stage units
 * while the stored pixels follow the render scale, so the tests compare both. The stage is
 * published through StageReference, which is shared by the whole process.
 */
#include <gtest/gtest.h>

#include "engine/ClipFixtures.h"
#include "engine/cache/BitmapCache.h"
#include "engine/cache/ClipPrerenderer.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "platform/display/Stage.h"
#include "platform/utils/StageReference.h"

using namespace boltreef::engine;
using namespace boltreef::platform::display;
using boltreef::platform::utils::StageReference;
using fixtures::frameColour;

namespace {

// A stage whose output is drawn at `scale` pixels a unit; captures and caches follow it.
class BitmapRenderersTest : public ::testing::Test {
protected:
    void useStage(double scale) {
        stage->setRenderScale(scale);
        StageReference::initialize(stage);
    }
    // Clears the shared stage after each test, so that a scale set in one cannot carry over into
    // the next.
    void TearDown() override { StageReference::reset(); }
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

}  // namespace

// A frame cached at scale 2 has twice the pixels but lands at its stage-unit place and size.
TEST_F(BitmapRenderersTest, AScaleTwoFrameLandsAtItsStageUnitPlaceAndSize) {
    useStage(2);
    auto frames = cache::ClipPrerenderer(fixtures::counterClip(3, {}, -5, -5, 10)).renderAllFrames();
    ASSERT_EQ(frames->size(), 3u);
    const cache::BitmapFrame& first = *frames->front();
    EXPECT_EQ(first.x, -5);
    EXPECT_EQ(first.y, -5);
    EXPECT_EQ(first.data->width(), 10);
    EXPECT_EQ(first.data->pixelWidth(), 20);
    // At scale 2 the 10 unit square holds 20 x 20 pixels of 4 bytes, 1600 in all.
    EXPECT_EQ(first.dataSize(), 20u * 20u * 4u);  // real pixels

    auto renderer = std::make_shared<rendering::BitmapClipRenderer>(frames);
    stage->addChild(renderer->content());
    renderer->content()->setPosition(100, 50);
    renderer->setCurrentFrame(2);
    std::shared_ptr<BitmapData> shot = stage->capture();
    ASSERT_EQ(shot->pixelWidth(), 1400);
    // The square covers units 95 .. 105 x 45 .. 55, that is pixels 190 .. 209 x 90 .. 109.
    EXPECT_EQ(shot->getStoragePixel32(190, 90), frameColour(2));
    // The first and last pixel of the square are read here, and the reads at 189, 210 and 110 lie
    // just outside it, so a shift or a size wrong by one pixel fails.
    EXPECT_EQ(shot->getStoragePixel32(209, 109), frameColour(2));
    EXPECT_EQ(shot->getStoragePixel32(189, 100), 0xFFFFFFFFu);
    EXPECT_EQ(shot->getStoragePixel32(210, 100), 0xFFFFFFFFu);
    EXPECT_EQ(shot->getStoragePixel32(200, 110), 0xFFFFFFFFu);
}

TEST_F(BitmapRenderersTest, ARendererOverACacheListShowsNothingUntilTheListIsFilled) {
    cache::BitmapCache cache;
    // Asking for an unknown name creates an empty list under it. The renderer and the prerenderer
    // below share that same list, so filling it later reaches the renderer without another call.
    std::shared_ptr<cache::BitmapFrameList> list = cache.getFrames("McLater");
    EXPECT_TRUE(cache.contains("McLater"));
    rendering::BitmapClipRenderer renderer(list);
    EXPECT_EQ(renderer.totalFrames(), 0);
    renderer.nextFrame();
    EXPECT_EQ(renderer.bitmap()->bitmapData(), nullptr);

    cache::ClipPrerenderer(fixtures::counterClip(4, {}, 2, 3), list).renderAllFrames();
    EXPECT_EQ(renderer.totalFrames(), 4);
    renderer.setCurrentFrame(3);
    // Frames count from 1 and the list from 0, so frame 3 is entry 2.
    EXPECT_EQ(renderer.bitmap()->bitmapData(), (*list)[2]->data);
    EXPECT_DOUBLE_EQ(renderer.bitmap()->x(), 2);
    EXPECT_DOUBLE_EQ(renderer.bitmap()->y(), 3);
    list->push_back(nullptr);  // an empty frame shows nothing
    renderer.setCurrentFrame(5);
    EXPECT_EQ(renderer.bitmap()->bitmapData(), nullptr);

    renderer.setSmoothing(true);
    EXPECT_TRUE(renderer.bitmap()->smoothing());
    // Setting frames goes back to frame 1, even for the same list; the renderer stood at frame 5
    // before.
    renderer.setFrames(cache.getFrames("McLater"));
    EXPECT_EQ(renderer.currentFrame(), 1);
    EXPECT_EQ(renderer.bitmap()->bitmapData(), list->front()->data);
}

TEST_F(BitmapRenderersTest, CaptureClipRendersEveryFrameAndSitsAtTheClipsWholePosition) {
    auto clip = fixtures::counterClip(5);
    clip->setPosition(12.7, -3.2);
    auto renderer = rendering::BitmapClipRenderer::captureClip(clip);
    EXPECT_EQ(renderer->totalFrames(), 5);
    EXPECT_DOUBLE_EQ(renderer->content()->x(), 12);
    // The fraction is cut off towards zero: -3.2 gives -3, where rounding down would give -4.
    EXPECT_DOUBLE_EQ(renderer->content()->y(), -3);
    renderer->setCurrentFrame(4);
    EXPECT_EQ(fixtures::frameOfColour(renderer->bitmap()->bitmapData()->getPixel32(1, 1)), 4);
}

// A template mirrored by scaleX -1 comes out as a mirrored bitmap in a picture at scale 1.
TEST_F(BitmapRenderersTest, CaptureSpriteDrawsTheMirroringIntoTheBitmap) {
    useStage(2);
    auto source = std::make_shared<DisplayContainer>();
    source->addChild(fixtures::square(0, 0, 10, 0xFFFF0000));   // red on the left
    source->addChild(fixtures::square(10, 0, 10, 0xFF0000FF));  // blue on the right
    source->setScaleX(-1);
    source->setPosition(50.3, 20);
    auto home = std::make_shared<DisplayContainer>();
    // An empty first child puts the source at index 1, so a capture that put it back at the wrong
    // place would be noticed.
    home->addChild(std::make_shared<DisplayContainer>());
    home->addChild(source);

    auto renderer = rendering::BitmapSpriteRenderer::captureSprite(*source);
    EXPECT_EQ(source->parent(), home.get());  // put back where it was
    EXPECT_EQ(home->getChildIndex(source.get()), 1);
    EXPECT_DOUBLE_EQ(renderer->content()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(renderer->content()->x(), 50);
    EXPECT_DOUBLE_EQ(renderer->content()->y(), 20);
    const std::shared_ptr<BitmapData>& data = renderer->bitmap()->bitmapData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->pixelScale(), 2);
    EXPECT_EQ(data->width(), 21);  // 30.3 .. 50.3 in whole units
    // Mirrored about x 50.3, the 20 unit source covers 30.3 to 50.3. The bitmap starts at 50 - 20
    // = 30 and needs 21 units to reach past 50.3.
    EXPECT_DOUBLE_EQ(renderer->bitmap()->x(), -20);
    // Column 3 is stage x 33, inside the blue square now at 30.3 to 40.3; column 17 is x 47,
    // inside the red one.
    EXPECT_EQ(data->getPixel32(3, 5), 0xFF0000FFu);   // blue now on the left
    EXPECT_EQ(data->getPixel32(17, 5), 0xFFFF0000u);  // red on the right
}

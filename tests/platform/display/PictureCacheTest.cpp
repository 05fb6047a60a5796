// Objects cached as bitmaps: drawn from kept pictures while they stay the same, and never
// showing an old picture after a change of any kind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/AnimatedClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/PictureCache.h"
#include "platform/display/PictureDifference.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::platform::display;

namespace {

// The gradient box is the square around the circle, from (x - r, y - r) with side 2r, so the white
// centre of the gradient falls on the disc's own centre. The position is part of the drawing; the
// shape itself stays at its parent's origin.
std::shared_ptr<VectorShape> disc(double x, double y, double r, std::uint32_t rgb) {
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().beginGradientFill(GradientType::Radial, {0xFFFFFF, rgb}, {1, 1}, {0, 255},
                                        Graphics::createGradientBox(2 * r, 2 * r, 0, x - r, y - r));
    shape->graphics().lineStyle(2.5, 0x1B2A41);
    shape->graphics().drawCircle(x, y, r);
    return shape;
}

// A clip of `frames` frames whose disc moves 6 units a frame: a looping animation.
std::shared_ptr<AnimatedClip> swimmer(int frames) {
    auto clip = std::make_shared<AnimatedClip>();
    const int id = clip->addInstance(disc(0, 0, 8, 0x34D17F));
    // The same instance id is placed in every frame, so one disc moves instead of a new one
    // appearing: x runs from 206 in frame 1 to 236 in frame 6 of a six-frame clip.
    for (int f = 1; f <= frames; ++f) clip->place(f, id, Matrix{1, 0, 0, 1, 200 + 6.0 * f, 60});
    clip->refreshFrame();
    return clip;
}

// A cached container with one part of each kind: gradient shapes, text, a bitmap, a button, a
// nested group and a looping clip. The parts are open members so that a test can change one
// directly and see whether the cache notices. Members are initialised in the order they are
// declared, so pixels has to stay above picture, which is built from it.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<DisplayContainer> cached = std::make_shared<DisplayContainer>();
    std::shared_ptr<VectorShape> back = std::make_shared<VectorShape>();
    std::shared_ptr<VectorShape> ball = disc(60, 60, 30, 0xF5BD45);
    std::shared_ptr<TextField> label = std::make_shared<TextField>();
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(20, 20, true, 0xFF3CC9B4);
    std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(pixels);
    // Stays null until the constructor body builds it, which must happen before the loop that adds
    // the parts.
    std::shared_ptr<Button> button;
    std::shared_ptr<DisplayContainer> group = std::make_shared<DisplayContainer>();
    std::shared_ptr<AnimatedClip> clip = swimmer(6);

    explicit Scene(double scale) {
        stage->setRenderScale(scale);
        back->graphics().beginGradientFill(GradientType::Linear, {0x6FD3E6, 0x124B7C}, {1, 1}, {0, 255},
                                           Graphics::createGradientBox(300, 200, 1.57));
        back->graphics().drawRect(0, 0, 300, 200);
        label->setText("Level 7");
        label->setFormat(TextFormat{"Comfortaa", 20, 0xFFFFFF, true});
        label->setPosition(110, 20);
        label->setBoxSize(120, 30);
        picture->setPosition(250, 150);
        button = std::make_shared<Button>(disc(0, 0, 14, 0x4A90E2), disc(0, 0, 16, 0x82CF5F), disc(0, 0, 12, 0xFF6F5E));
        button->setPosition(150, 150);
        group->addChild(disc(20, 160, 12, 0xFF6F5E));
        group->addChild(disc(50, 160, 12, 0xC48EF7));
        // The order of this list is the stacking order: back covers the whole 300 by 200 area and
        // has to come first, or it would hide the others.
        for (auto part : std::initializer_list<std::shared_ptr<DisplayObject>>{back, ball, label, picture, button, group, clip}) {
            cached->addChild(part);
        }
        // This offset matters to tests that use stage coordinates: the button at (150, 150) inside
        // the container is at (190, 180) on the stage.
        cached->setPosition(40, 30);
        cached->setCacheAsBitmap(true);
        stage->addChild(cached);
    }
    std::shared_ptr<BitmapData> render() const { return stage->capture(); }
    // Gives the reference picture by drawing the same tree with the cache off. The switch is
    // static and applies to every scene, so it goes back on before returning; later renders would
    // otherwise bypass the cache and the counter checks would mean nothing.
    std::shared_ptr<BitmapData> renderUncached() const {
        PictureCache::setEnabled(false);
        auto frame = stage->capture();
        PictureCache::setEnabled(true);
        return frame;
    }
    // The next frame: clips move on, then it is drawn.
    std::shared_ptr<BitmapData> tick() {
        stage->advanceFrame();
        return render();
    }
};

// Kept pictures may round a colour a step or two differently where edges blend twice.
void expectAlike(const BitmapData& cached, const BitmapData& uncached, const std::string& what) {
    const auto difference = boltreef::tests::PictureDifference::between(cached, uncached);
    // The pixel count is the tighter of the two checks: it takes in any pixel more than 2 off in a
    // channel, so a single channel 3 off passes here but fails the next line.
    EXPECT_LE(difference.largest, 3) << what;
    EXPECT_EQ(difference.pixels, 0) << what;
}

}  // namespace

TEST(PictureCacheTest, AStillObjectIsDrawnFromKeptPicturesThatLookLikeTheTree) {
    for (double scale : {1.0, 2.0}) {
        Scene scene(scale);
        // A running clip could change the look between renders; with it stopped, nothing in the
        // scene changes.
        scene.clip->stop();
        scene.render();
        scene.render();  // seen unchanged: the pictures are made
        // The counters are shared and keep running, so the test looks at how they move across one
        // render: nothing new made, but something drawn from what is kept.
        const PictureCache::Counters before = PictureCache::counters();
        auto cached = scene.render();
        EXPECT_EQ(PictureCache::counters().made, before.made) << scale;
        EXPECT_GT(PictureCache::counters().drawn, before.drawn) << scale;
        expectAlike(*cached, *scene.renderUncached(), "scale " + std::to_string(scale));
    }
}

TEST(PictureCacheTest, EveryKindOfChangeShowsAtOnce) {
    struct Change {
        std::string what;
        std::function<void(Scene&)> make;
    };
    // The pointer changes aim at (190, 180), the button's place on the stage. The change to a
    // bitmap's pixels goes through the BitmapData alone and never touches the Bitmap showing it,
    // so the cache has to notice changes in shared data too.
    const std::vector<Change> changes = {
        {"a part moves", [](Scene& s) { s.ball->setX(s.ball->x() + 7); }},
        {"a part turns", [](Scene& s) { s.ball->setRotation(20); }},
        {"a shape is drawn again", [](Scene& s) { s.ball->graphics().clear(); s.ball->graphics().beginFill(0xFF0000); s.ball->graphics().drawRect(40, 40, 50, 20); }},
        {"a shape gets more", [](Scene& s) { s.back->graphics().beginFill(0x000000); s.back->graphics().drawCircle(150, 100, 20); }},
        {"new text", [](Scene& s) { s.label->setText("Level 8"); }},
        {"a text colour", [](Scene& s) { s.label->setTextColor(0x1B2A41); }},
        {"pixels of a bitmap", [](Scene& s) { s.pixels->fillRect({0, 0, 10, 10}, 0xFFFF0000); }},
        {"another bitmap", [](Scene& s) { s.picture->setBitmapData(std::make_shared<BitmapData>(20, 20, true, 0xFF7A4A10)); }},
        {"a button pointed at", [](Scene& s) { s.stage->pointerMove(190, 180); }},
        {"a button pressed", [](Scene& s) { s.stage->pointerMove(190, 180); s.stage->pointerDown(190, 180); }},
        {"a part added", [](Scene& s) { s.group->addChild(disc(80, 160, 12, 0x82CF5F)); }},
        {"a part removed", [](Scene& s) { s.group->removeChildAt(0); }},
        {"parts reordered", [](Scene& s) { s.cached->setChildIndex(s.ball, 0); }},
        {"a part hidden", [](Scene& s) { s.label->setVisible(false); }},
        {"a part fades", [](Scene& s) { s.ball->setAlpha(0.4); }},
        {"a part tinted", [](Scene& s) { ColorTransform red; red.redOffset = 120; s.ball->setColorTransform(red); }},
        {"a part glows", [](Scene& s) { s.ball->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 8, 8)}); }},
        {"a part masked", [](Scene& s) { s.group->setMask(disc(30, 160, 10, 0)); }},
        {"a clip on another frame", [](Scene& s) { s.clip->gotoAndStop(4); }},
        {"the cached object moves", [](Scene& s) { s.cached->setY(55); }},
        {"the cached object fades", [](Scene& s) { s.cached->setAlpha(0.5); }},
    };
    for (const Change& change : changes) {
        // A fresh scene for each change keeps one change from hiding the effect of another.
        Scene scene(1);
        scene.clip->stop();
        // The pictures must already be kept before the change, or there would be no old picture
        // that could wrongly show.
        for (int i = 0; i < 3; ++i) scene.render();
        change.make(scene);
        // The very first render after the change has to be right; a cache that caught up one frame
        // later would fail here.
        expectAlike(*scene.render(), *scene.renderUncached(), change.what);
        // And later, when the changed part is kept again.
        for (int i = 0; i < PictureCache::SETTLE_RENDERS + 2; ++i) scene.render();
        expectAlike(*scene.render(), *scene.renderUncached(), change.what + ", settled");
    }
}

TEST(PictureCacheTest, ALoopingPartIsDrawnFromItsReelOnceItsLoopCameBack) {
    Scene scene(2);
    const int loop = scene.clip->totalFrames();
    // Three full rounds, 18 ticks for the six-frame clip, let the cache see the loop repeat before
    // the counters are read.
    for (int frame = 0; frame < 3 * loop; ++frame) scene.tick();
    const PictureCache::Counters before = PictureCache::counters();
    for (int frame = 0; frame < loop; ++frame) {
        auto cached = scene.tick();
        expectAlike(*cached, *scene.renderUncached(), "frame " + std::to_string(scene.clip->currentFrame()));
    }
    EXPECT_EQ(PictureCache::counters().made, before.made) << "every look of the loop is kept";
}

TEST(PictureCacheTest, AFadingPartIsDrawnFromOnePictureAtItsOpacity) {
    Scene scene(2);
    scene.clip->stop();
    for (int frame = 0; frame < 30; ++frame) {
        // The opacity swings between 0 and 1 and differs from frame to frame, so a cache that kept
        // one picture per opacity would go on making new ones.
        scene.ball->setAlpha(0.5 + 0.5 * std::sin(frame * 0.7));
        auto cached = scene.render();
        // Compares on frames 6, 13, 20 and 27 only, which samples four different opacities.
        if (frame % 7 == 6) expectAlike(*cached, *scene.renderUncached(), "frame " + std::to_string(frame));
    }
    const PictureCache::Counters before = PictureCache::counters();
    // A further change of opacity must be met by the picture already held, so the count of
    // pictures made stays where it was.
    scene.ball->setAlpha(0.3);
    scene.render();
    EXPECT_EQ(PictureCache::counters().made, before.made);
}

TEST(PictureCacheTest, PicturesGoWithTheirObjectOrWhenCachingStops) {
    // Other scenes may have left pictures held, so everything is measured against this starting
    // value and not against zero.
    const std::uint64_t held = PictureCache::counters().heldBytes;
    {
        Scene scene(2);
        for (int frame = 0; frame < 3; ++frame) scene.tick();
        EXPECT_GT(PictureCache::counters().heldBytes, held);
        scene.cached->setCacheAsBitmap(false);
        // The memory is expected back as soon as caching is switched off, with no render in
        // between.
        EXPECT_EQ(PictureCache::counters().heldBytes, held);
        scene.cached->setCacheAsBitmap(true);
        for (int frame = 0; frame < 3; ++frame) scene.tick();
        EXPECT_GT(PictureCache::counters().heldBytes, held);
    }
    // The scene went out of scope with caching still on, so destroying the objects has to release
    // their pictures as well.
    EXPECT_EQ(PictureCache::counters().heldBytes, held);
}

// A frame kept up to date by drawing again only where something changed holds exactly the
// pixels of a whole drawing, whatever the change; and a change far from everything else draws
// only a small part of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PolylineShape.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRedraw.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::platform::display;

namespace {

std::shared_ptr<VectorShape> disc(double x, double y, double r, std::uint32_t rgb) {
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().beginFill(rgb);
    shape->graphics().lineStyle(2, 0x1B2A41);
    shape->graphics().drawCircle(x, y, r);
    return shape;
}

// A level's layout: an opaque floor picture down in containers, then scenery and moving parts.
struct Scene {
    static constexpr double SCALE = 1.5;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<DisplayContainer> back = std::make_shared<DisplayContainer>();
    std::shared_ptr<DisplayContainer> layer = std::make_shared<DisplayContainer>();
    std::shared_ptr<DisplayContainer> group = std::make_shared<DisplayContainer>();
    std::shared_ptr<BitmapData> ballPixels = std::make_shared<BitmapData>(24, 24, true, 0, SCALE);
    std::shared_ptr<Bitmap> ball = std::make_shared<Bitmap>(ballPixels);
    std::shared_ptr<VectorShape> rock = disc(300, 200, 40, 0x8A7F72);
    std::shared_ptr<VectorShape> weed = disc(330, 220, 25, 0x3FA34D);
    std::shared_ptr<VectorShape> glow = disc(520, 120, 20, 0xF5E27A);
    std::shared_ptr<VectorShape> shell = disc(120, 420, 18, 0xE59AA3);
    std::shared_ptr<PolylineShape> line = std::make_shared<PolylineShape>();

    Scene() {
        stage->setRenderScale(SCALE);
        auto floorPixels = std::make_shared<BitmapData>(700, 525, false, 0xFF000000, SCALE);
        floorPixels->draw(*disc(350, 260, 400, 0x2E86AB));
        floorPixels->draw(*disc(200, 500, 150, 0xE8D5A8));
        back->addChild(std::make_shared<Bitmap>(floorPixels));
        stage->addChild(back);
        ballPixels->draw(*disc(12, 12, 11, 0xF5BD45));
        ball->setSmoothing(true);
        ball->setX(100.25);
        ball->setY(80.5);
        ball->setRotation(17);
        glow->setFilters({std::make_shared<BlurFilter>(12, 12, 2)});
        group->addChild(shell);
        group->setAlpha(0.6);
        line->setStyle(3, 0xFFFFFF, 0.8);
        drawLine(0);
        for (auto part : std::initializer_list<std::shared_ptr<DisplayObject>>{rock, weed, glow, group, ball}) {
            layer->addChild(part);
        }
        stage->addChild(layer);
    }
    // A line as threads and a cannon's aim are drawn: again every tick.
    void drawLine(double bend) {
        line->clear();
        line->lineTo(60, 70);
        line->lineTo(130 + bend, 115);
        line->lineTo(210, 170);
    }
};

// "" when the two frames hold the same pixels; else where they first differ, and by how much at most.
std::string sameAs(BitmapData& redrawn, BitmapData& whole, int* largestStep = nullptr) {
    std::string first;
    int largest = 0;
    for (int y = 0; y < whole.pixelHeight(); ++y) {
        const std::uint32_t* a = redrawn.pixels() + static_cast<std::ptrdiff_t>(y) * redrawn.strideInPixels();
        const std::uint32_t* b = whole.pixels() + static_cast<std::ptrdiff_t>(y) * whole.strideInPixels();
        for (int x = 0; x < whole.pixelWidth(); ++x) {
            if ((a[x] & 0xFFFFFF) == (b[x] & 0xFFFFFF)) continue;
            for (int shift = 0; shift < 24; shift += 8) {
                largest = std::max(largest, std::abs(static_cast<int>((a[x] >> shift) & 0xFF) - static_cast<int>((b[x] >> shift) & 0xFF)));
            }
            if (first.empty()) first = "differs first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    if (largestStep) *largestStep = largest;
    return first;
}

}  // namespace

TEST(StageRedrawTest, EveryKindOfChangeGivesTheWholeDrawingsPixels) {
    const std::pair<const char*, std::function<void(Scene&)>> changes[] = {
        {"nothing", [](Scene&) {}},
        {"a part moves by a fraction", [](Scene& s) { s.ball->setX(s.ball->x() + 3.7); }},
        {"a part turns", [](Scene& s) { s.ball->setRotation(40); }},
        {"a part's picture is drawn into", [](Scene& s) { s.ballPixels->fillRect({4, 4, 6, 6}, 0xFF112233); }},
        {"a shape is redrawn", [](Scene& s) { s.weed->graphics().drawCircle(340, 230, 12); }},
        {"a faded group changes inside", [](Scene& s) { s.shell->setX(15); }},
        {"a group fades", [](Scene& s) { s.group->setAlpha(0.2); }},
        {"a turned picture fades and moves", [](Scene& s) {
             s.ball->setAlpha(0.45);
             s.ball->setX(s.ball->x() + 2.3);
         }},
        {"two overlapping parts swap", [](Scene& s) { s.layer->swapChildren(s.rock.get(), s.weed.get()); }},
        {"a part goes", [](Scene& s) { s.layer->removeChild(s.rock); }},
        {"a part comes", [](Scene& s) { s.layer->addChildAt(disc(310, 190, 30, 0xB04A5A), 1); }},
        {"a part is hidden", [](Scene& s) { s.weed->setVisible(false); }},
        {"a part fades out", [](Scene& s) { s.weed->setAlpha(0); }},
        {"a part moves next to a blurred one", [](Scene& s) {
             s.ball->setX(525);
             s.ball->setY(100);
         }},
        {"a blurred part moves", [](Scene& s) { s.glow->setY(140); }},
        {"a mask is put on", [](Scene& s) {
             auto mask = disc(300, 200, 20, 0xFFFFFF);
             s.layer->addChild(mask);
             s.rock->setMask(mask);
         }},
        {"the stage colour changes", [](Scene& s) {
             s.stage->setBackgroundColor(0x102030);
             s.back->setVisible(false);
         }},
        {"the floor goes", [](Scene& s) { s.back->removeChildren(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Scene scene;
        BitmapData redrawn(700, 525, false, 0xFF000000, Scene::SCALE), whole(700, 525, false, 0xFF000000, Scene::SCALE);
        StageRedraw redraw;
        redraw.render(*scene.stage, redrawn);
        EXPECT_TRUE(redraw.drewWholeFrame());
        change(scene);
        redraw.render(*scene.stage, redrawn);
        scene.stage->renderTo(whole);
        EXPECT_EQ(sameAs(redrawn, whole), "");
        // Drawn again with nothing changed since: nothing to draw once a changed picture's clear
        // parts are known (the frame after its change), and a masked part cannot tell whether its
        // mask moved, so it is drawn every time.
        redraw.render(*scene.stage, redrawn);
        redraw.render(*scene.stage, redrawn);
        EXPECT_EQ(redraw.areas().empty(), scene.rock->mask() == nullptr);
        scene.stage->renderTo(whole);
        EXPECT_EQ(sameAs(redrawn, whole), "");
    }
}

TEST(StageRedrawTest, DrawsOnlyAroundWhatChangedAndWholeWhenTheFrameWasDrawnIntoElsewhere) {
    Scene scene;
    BitmapData frame(700, 525, false, 0xFF000000, Scene::SCALE);
    StageRedraw redraw;
    redraw.render(*scene.stage, frame);
    scene.shell->setX(4);
    redraw.render(*scene.stage, frame);
    ASSERT_FALSE(redraw.drewWholeFrame());
    const StageRedraw::Area changed = redraw.changedBounds();
    EXPECT_LT(changed.width() * changed.height(), frame.pixelWidth() * frame.pixelHeight() / 10);
    // The shell sits around (120, 420) in stage units.
    EXPECT_LE(changed.left, 120 * Scene::SCALE);
    EXPECT_GE(changed.right, 120 * Scene::SCALE);

    // A small cloud on a clear stage-sized picture (as prerendered effects are) fading: only
    // around the cloud, once the picture's clear parts are known.
    auto cloudPixels = std::make_shared<BitmapData>(700, 525, true, 0, Scene::SCALE);
    cloudPixels->draw(*disc(500, 400, 20, 0xFFFFFF));
    auto cloud = std::make_shared<DisplayContainer>();
    cloud->addChild(std::make_shared<Bitmap>(cloudPixels));
    scene.layer->addChild(cloud);
    redraw.render(*scene.stage, frame);
    for (double alpha : {0.9, 0.8, 0.7}) {
        cloud->setAlpha(alpha);
        redraw.render(*scene.stage, frame);
    }
    const StageRedraw::Area faded = redraw.changedBounds();
    EXPECT_LT(faded.width() * faded.height(), frame.pixelWidth() * frame.pixelHeight() / 20);

    // A wholly faded part (a hit area) draws nothing, however it changes.
    scene.weed->setAlpha(0);
    redraw.render(*scene.stage, frame);
    scene.weed->setRotation(30);
    redraw.render(*scene.stage, frame);
    EXPECT_TRUE(redraw.areas().empty());
    // Nor does a shape of clear paint (a bounds outline), which still gives its size.
    auto outline = std::make_shared<VectorShape>();
    outline->graphics().beginFill(0x000000, 0);
    outline->graphics().drawRect(-25, -30, 50, 30);
    outline->setPosition(400, 300);
    scene.layer->addChild(outline);
    redraw.render(*scene.stage, frame);
    outline->setRotation(20);
    redraw.render(*scene.stage, frame);
    EXPECT_TRUE(redraw.areas().empty());
    EXPECT_NEAR(outline->getBounds(outline.get()).width, 50, 1e-9);

    frame.fillRect({0, 0, 50, 50}, 0xFFFF0000);
    redraw.render(*scene.stage, frame);
    EXPECT_TRUE(redraw.drewWholeFrame());
    BitmapData whole(700, 525, false, 0xFF000000, Scene::SCALE);
    scene.stage->renderTo(whole);
    EXPECT_EQ(sameAs(frame, whole), "");
}

// Lines drawn again every tick (threads, a cannon's aim) count as unchanged while their points
// stay, and a line redrawn in a part of the frame gets the whole drawing's pixels there.
TEST(StageRedrawTest, LinesRedrawnThroughTheSamePointsAreUnchangedAndOthersAsInAWholeDrawing) {
    Scene scene;
    scene.layer->addChildAt(scene.line, 4);
    BitmapData redrawn(700, 525, false, 0xFF000000, Scene::SCALE), whole(700, 525, false, 0xFF000000, Scene::SCALE);
    StageRedraw redraw;
    redraw.render(*scene.stage, redrawn);
    redraw.render(*scene.stage, redrawn);  // the pictures' clear parts are known from here on
    scene.drawLine(0);
    redraw.render(*scene.stage, redrawn);
    EXPECT_TRUE(redraw.areas().empty());
    for (double bend : {7.5, -12.25, 3.0}) {
        scene.drawLine(bend);
        scene.ball->setX(scene.ball->x() + 9.5);
        redraw.render(*scene.stage, redrawn);
        EXPECT_FALSE(redraw.drewWholeFrame());
        scene.stage->renderTo(whole);
        EXPECT_EQ(sameAs(redrawn, whole), "") << "bend " << bend;
    }
}

// A thin line across the stage marks the boxes of its segments, not its whole box, however many
// points it has (a cannon's aim has one per physics step).
TEST(StageRedrawTest, ALongDiagonalLineMarksLittleMoreThanItself) {
    for (int steps : {12, 600}) {
        Scene scene;
        auto line = std::make_shared<PolylineShape>();
        line->setStyle(2, 0xFFFFFF, 1);
        auto drawThrough = [&](double shift) {
            line->clear();
            for (int i = 0; i <= steps; ++i) line->lineTo(30 + 636.0 * i / steps + shift, 40 + 444.0 * i / steps);
        };
        drawThrough(0);
        scene.layer->addChild(line);
        BitmapData redrawn(700, 525, false, 0xFF000000, Scene::SCALE), whole(700, 525, false, 0xFF000000, Scene::SCALE);
        StageRedraw redraw;
        redraw.render(*scene.stage, redrawn);
        redraw.render(*scene.stage, redrawn);
        drawThrough(4);
        redraw.render(*scene.stage, redrawn);
        ASSERT_FALSE(redraw.drewWholeFrame()) << steps << " steps";
        long drawn = 0;
        for (const StageRedraw::Area& area : redraw.areas()) drawn += static_cast<long>(area.width()) * area.height();
        EXPECT_LT(drawn, redrawn.pixelWidth() * redrawn.pixelHeight() / 4) << steps << " steps";
        // The line crosses the rock, whose outline is a stroke Cairo draws: a rounding step there.
        scene.stage->renderTo(whole);
        int largest = 0;
        sameAs(redrawn, whole, &largest);
        EXPECT_LE(largest, 1) << steps << " steps";
    }
}

// A small bitmap moving redraws little more than where it was and is, not the grid cells around
// it; where a live shape's edges are in an area, the area keeps to the grid, where Cairo's edges
// come out as in the whole frame.
TEST(StageRedrawTest, AreasShrinkToWhatChangedUnlessCairoDrawsEdgesThere) {
    Scene scene;
    auto pebblePixels = std::make_shared<BitmapData>(6, 6, true, 0, Scene::SCALE);
    pebblePixels->fillRect({1, 1, 4, 4}, 0xFFD0C0A0);
    auto pebble = std::make_shared<Bitmap>(pebblePixels);
    pebble->setPosition(600, 30);  // far from the shapes
    scene.layer->addChild(pebble);
    BitmapData redrawn(700, 525, false, 0xFF000000, Scene::SCALE), whole(700, 525, false, 0xFF000000, Scene::SCALE);
    StageRedraw redraw;
    redraw.render(*scene.stage, redrawn);
    redraw.render(*scene.stage, redrawn);
    auto drawn = [&] {
        long pixels = 0;
        for (const StageRedraw::Area& area : redraw.areas()) pixels += static_cast<long>(area.width()) * area.height();
        return pixels;
    };
    pebble->setX(601);
    redraw.render(*scene.stage, redrawn);
    // The old and the new box (7 x 6 units at 1.5) with their edge pixels: far less than a cell.
    EXPECT_GT(drawn(), 0);
    EXPECT_LT(drawn(), StageRedraw::CELL * StageRedraw::CELL / 2);
    scene.stage->renderTo(whole);
    EXPECT_EQ(sameAs(redrawn, whole), "");

    // Next to the rock's outline, the area is whole cells.
    pebble->setPosition(300, 200);
    redraw.render(*scene.stage, redrawn);
    pebble->setX(301);
    redraw.render(*scene.stage, redrawn);
    for (const StageRedraw::Area& area : redraw.areas()) {
        EXPECT_EQ(area.left % StageRedraw::CELL, 0);
        EXPECT_EQ(area.top % StageRedraw::CELL, 0);
    }
    scene.stage->renderTo(whole);
    EXPECT_EQ(sameAs(redrawn, whole), "");
}

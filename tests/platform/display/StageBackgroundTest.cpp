// A stage whose first drawn thing is an opaque picture over all of it is not painted with its
// colour first; the picture left behind is the same as with the colour painted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PictureDifference.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

using namespace boltreef::platform::display;

namespace {

// Device pixels per stage unit, for the targets and, unless a case says otherwise, for the
// pictures too, so that a picture at a whole position lands pixel on pixel.
constexpr double SCALE = 2;

// A level's layout: an empty hit area, then layers holding the floor and a sprite.
struct Level {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<DisplayContainer> layers = std::make_shared<DisplayContainer>();
    std::shared_ptr<DisplayContainer> back = std::make_shared<DisplayContainer>();
    std::shared_ptr<BitmapData> floorPixels = std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, false, 0xFF1F5C8A, SCALE);
    std::shared_ptr<Bitmap> floor = std::make_shared<Bitmap>(floorPixels, true);
    // Its alpha of 0x80 makes the sprite blend with whatever lies beneath, so a wrong ground shows
    // through it as well.
    std::shared_ptr<Bitmap> sprite = std::make_shared<Bitmap>(std::make_shared<BitmapData>(30, 20, true, 0x80F5BD45, SCALE));

    // The stage colour differs from the floor's colours and from the colour the targets start
    // with, so a ground left unpainted cannot pass for a painted one.
    Level() {
        stage->setBackgroundColor(0x336699);
        floorPixels->fillRect({0, 0, 350, 100}, 0xFFE0C080);
        floorPixels->fillRect({100, 300, 20, 225}, 0xFF0A2A40);
        // At scale 2 this is pixel (81, 120.5): whole across, between two pixels down.
        sprite->setPosition(40.5, 60.25);
        stage->addChild(layers);
        // A plain display object draws nothing. It comes before the floor in drawing order and
        // must not keep the floor from counting as the first thing drawn.
        layers->addChild(std::make_shared<DisplayObject>());
        layers->addChild(back);
        back->addChild(floor);
        back->addChild(sprite);
    }

    // What the stage draws, over what the target held before (the last frame, here a loud colour).
    std::shared_ptr<BitmapData> render(bool transparentTarget) const {
        // Wherever the stage neither paints its colour nor covers the target, this fill stays
        // visible and the comparison of pixels fails.
        auto target = std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, transparentTarget, 0xFFFF00FF, SCALE);
        stage->renderTo(*target);
        return target;
    }
    // The same, the stage colour always painted first.
    std::shared_ptr<BitmapData> renderPaintingTheColour(bool transparentTarget) const {
        auto target = std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, transparentTarget, 0xFFFF00FF, SCALE);
        // The stage colour carries no alpha: 0x336699 becomes 0xFF336699. Without the added bits a
        // transparent target would get a clear fill.
        target->fillRect(target->rect(), 0xFF000000 | stage->backgroundColor());
        {
            // The renderer draws straight to the target's surface, and the block ends its life
            // before the target is marked as changed and handed out.
            Renderer renderer(target->surface(), SCALE);
            const Matrix device{SCALE, 0, 0, SCALE, 0, 0};
            for (const auto& child : stage->children()) renderer.renderChild(*child, device);
        }
        target->markDirty();
        return target;
    }
};

}  // namespace

// Each case is held to two things: whether the stage reports itself covered, and whether its
// picture equals the one with the colour painted first. The second must hold for covered and
// uncovered stages alike, so skipping the colour by mistake shows up in the pixels too.
TEST(StageBackgroundTest, OnlyAnOpaquePictureCopiedOverTheWholeStageSavesPaintingTheColour) {
    struct Case {
        std::string what;
        std::function<void(Level&)> make;
        bool covered;
    };
    const std::vector<Case> cases = {
        {"the floor inside layers after a hit area", [](Level&) {}, true},
        {"the layers moved by whole units, a larger floor still over all",
         [](Level& l) {
             // With the shift by (-12, -4) below, this floor still reaches 20 - 12 = 8 units past
             // the right edge and 10 - 4 = 6 past the bottom.
             l.floor->setBitmapData(std::make_shared<BitmapData>(Stage::WIDTH + 20, Stage::HEIGHT + 10, false, 0xFF1F5C8A, SCALE));
             l.layers->setPosition(-12, -4);
         },
         true},
        {"the floor moved off one edge", [](Level& l) { l.back->setX(10); }, false},
        {"the floor moved by half a unit (a whole pixel)", [](Level& l) { l.floor->setY(0.5); }, false},
        {"the floor moved by a fraction of a pixel", [](Level& l) { l.floor->setX(-0.1); }, false},
        {"the floor scaled", [](Level& l) { l.back->setScale(1.5); }, false},
        {"the floor stored at another scale",
         [](Level& l) { l.floor->setBitmapData(std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, false, 0xFF1F5C8A, 1)); }, false},
        {"the floor translucent", [](Level& l) { l.floor->setAlpha(0.5); }, false},
        {"a layer translucent", [](Level& l) { l.back->setAlpha(0.99); }, false},
        {"a layer tinted",
         [](Level& l) {
             // The tint sits two containers above the floor: what is set on an ancestor counts as
             // much as what is set on the picture itself.
             ColorTransform red;
             red.redOffset = 40;
             l.layers->setColorTransform(red);
         },
         false},
        {"a layer filtered",
         [](Level& l) { l.back->setFilters({std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::hueRotation(30))}); }, false},
        {"a layer cached as a bitmap", [](Level& l) { l.back->setCacheAsBitmap(true); }, false},
        {"a floor with transparency",
         [](Level& l) { l.floor->setBitmapData(std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, true, 0xFF1F5C8A, SCALE)); }, false},
        {"the floor hidden", [](Level& l) { l.floor->setVisible(false); }, false},
        {"the sprite drawn before the floor", [](Level& l) { l.back->setChildIndex(l.sprite, 0); }, false},
    };
    for (const Case& c : cases) {
        // A new level for each case, so that changes do not add up.
        Level level;
        c.make(level);
        for (bool transparentTarget : {false, true}) {
            const std::string what = c.what + (transparentTarget ? " (transparent target)" : "");
            EXPECT_EQ(level.stage->coveredByOpaqueBackground(*level.render(transparentTarget)), c.covered) << what;
            EXPECT_TRUE(boltreef::tests::samePixels(*level.render(transparentTarget), *level.renderPaintingTheColour(transparentTarget))) << what;
        }
    }
}

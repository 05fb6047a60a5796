/*
 * Exercises the helpers that move, scale, align, reorder, search and sample display objects,
 * mostly on small trees built inside each test. Positions are checked in the parent's coordinates,
 * so the placement tests share a helper that wraps a box in a parent. The animation tests depend
 * on frame counts and on nesting, and the pixel tests draw real shapes and read their colours
 * back. Objects are held by shared pointers, while most helpers take raw ones, so a test has to
 * keep the owner alive during the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/errors/ContractErrors.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorShape.h"
#include "platform/utils/AlignUtil.h"
#include "platform/utils/DisplayUtil.h"

using namespace boltreef::platform::display;
using boltreef::platform::utils::AlignUtil;
using boltreef::platform::utils::DisplayUtil;

namespace {

// A parent holding a w x h box drawn at (0, 0) of the box and placed at (x, y).
struct Placed {
    std::shared_ptr<DisplayContainer> parent = std::make_shared<DisplayContainer>();
    std::shared_ptr<DisplayContainer> box;
    Placed(double x, double y, double w, double h) : box(DisplayUtil::createRectSprite(w, h, 0xFF0000)) {
        box->setPosition(x, y);
        // The parent stays at the origin and unscaled unless a test changes it, so the box's
        // position is also the top left corner of its bounds in the parent.
        parent->addChild(box);
    }
};

// The frame count is what makes a clip count as animated in these tests: two or more frames do, a
// single frame does not.
std::shared_ptr<AnimatedClip> clip(int frames) {
    auto c = std::make_shared<AnimatedClip>();
    c->setTotalFrames(frames);
    return c;
}

}  // namespace

// The far edge is corrected first in effect and the near edge wins: at x 90 a width of 20 ends at
// 110, 10 past the area, so x becomes 80. A box 150 wide cannot fit into 100, so its left edge
// goes to 0 and the right one sticks out.
TEST(DisplayUtilTest, ClaimBoundsMovesTheBoxInsideNearEdgeFirst) {
    const Rectangle area{0, 0, 100, 50};
    struct Case {
        const char* what;
        double x, y, w, h;
        double expectedX, expectedY;
    };
    for (const Case& c : {
             Case{"inside", 10, 10, 20, 20, 10, 10},
             Case{"out left and top", -5, -8, 20, 20, 0, 0},
             Case{"out right and bottom", 90, 40, 20, 20, 80, 30},
             Case{"too wide, left edge in", 10, 0, 150, 20, 0, 0},
             Case{"too wide, left edge out", -30, 0, 150, 20, 0, 0},
             Case{"too tall, bottom out", 0, 20, 10, 80, 0, 0},
         }) {
        Placed placed(c.x, c.y, c.w, c.h);
        DisplayUtil::claimBounds(placed.box.get(), area);
        EXPECT_DOUBLE_EQ(placed.box->x(), c.expectedX) << c.what;
        EXPECT_DOUBLE_EQ(placed.box->y(), c.expectedY) << c.what;
    }
}

TEST(DisplayUtilTest, ClaimBoundsWorksInTheParentsCoordinates) {
    Placed placed(0, 0, 10, 10);
    placed.parent->setScale(2);  // the parent's scale does not matter: the box is measured in the parent
    placed.box->setScale(3);     // the box's own does: it is 30 x 30 in the parent
    DisplayUtil::claimBounds(placed.box.get(), Rectangle{0, 0, 100, 100});
    EXPECT_DOUBLE_EQ(placed.box->x(), 0);
    // At x 80 the 30 wide box ends at 110, so it has to move back by 10 to 70. Measured without
    // its own scale it would end at 90 and stay where it was.
    placed.box->setX(80);
    DisplayUtil::claimBounds(placed.box.get(), Rectangle{0, 0, 100, 100});
    EXPECT_DOUBLE_EQ(placed.box->x(), 70);
}

// Each axis is handled by itself. Centred, the 40 x 20 box gets x = 100 + (200 - 40) / 2 = 180 and
// y = 100 + (100 - 20) / 2 = 140; at the far edges x = 300 - 40 = 260 and y = 200 - 20 = 180. With
// "none" the axis keeps its starting value, 5 or 7.
TEST(DisplayUtilTest, AlignPlacesTheBoundsOnEachAxis) {
    const Rectangle area{100, 100, 200, 100};
    struct Case {
        const char* horizontal;
        const char* vertical;
        double expectedX, expectedY;
    };
    for (const Case& c : {
             Case{"left", "top", 100, 100},
             Case{"center", "center", 180, 140},
             Case{"right", "bottom", 260, 180},
             Case{"none", "bottom", 5, 180},
             Case{"left", "none", 100, 7},
         }) {
        // A new box for each case, because "none" is only visible against an untouched start
        // position.
        Placed placed(5, 7, 40, 20);
        AlignUtil::align(*placed.box, area, c.horizontal, c.vertical);
        EXPECT_DOUBLE_EQ(placed.box->x(), c.expectedX) << c.horizontal << "/" << c.vertical;
        EXPECT_DOUBLE_EQ(placed.box->y(), c.expectedY) << c.horizontal << "/" << c.vertical;
    }
    Placed placed(0, 0, 40, 20);
    AlignUtil::alignCenter(*placed.box, area);
    EXPECT_EQ(placed.box->x(), 180);
    // An unknown word is an error and not a silent "none": the horizontal middle is spelled
    // "center".
    EXPECT_THROW(AlignUtil::align(*placed.box, area, "middle", "top"), boltreef::common::errors::ArgumentError);
}

TEST(DisplayUtilTest, AdjustScaleFitsTheLargerSide) {
    Placed placed(0, 0, 200, 50);
    // One factor serves both axes, so the proportions hold: 100 / 200 = 0.5 for the width and 100
    // / 50 = 2 for the height. The smaller one is used, and 50 shrinks to 25.
    DisplayUtil::adjustScale(placed.box.get(), 100, 100);
    EXPECT_DOUBLE_EQ(placed.box->width(), 100);
    EXPECT_DOUBLE_EQ(placed.box->height(), 25);

    auto empty = std::make_shared<DisplayContainer>();
    DisplayUtil::adjustScale(empty.get(), 100, 100);  // nothing to measure: unchanged, no NaN
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->scaleY(), 1);
}

TEST(DisplayUtilTest, ChildOrderAndDetaching) {
    auto parent = std::make_shared<DisplayContainer>();
    auto a = parent->addChild(std::make_shared<DisplayContainer>());
    auto b = parent->addChild(std::make_shared<DisplayContainer>());
    auto c = parent->addChild(std::make_shared<DisplayContainer>());
    // The highest index is in front. The order a, b, c becomes b, c, a here, and c, b, a after the
    // next call.
    DisplayUtil::bringToFront(a.get());
    EXPECT_EQ(parent->getChildIndex(a), 2);
    DisplayUtil::sendToBack(c.get());
    EXPECT_EQ(parent->getChildIndex(c), 0);
    DisplayUtil::detachFromDisplay(b.get());
    EXPECT_EQ(b->parent(), nullptr);
    // The local pointer keeps b alive once it has left the parent. Without a parent there is no
    // order to change, so both calls must return quietly; a null object, in contrast, throws.
    DisplayUtil::detachFromDisplay(b.get());  // no parent: nothing happens
    DisplayUtil::bringToFront(b.get());
    EXPECT_THROW(DisplayUtil::bringToFront(nullptr), boltreef::common::errors::NullPointerError);

    DisplayUtil::setPosition(b.get(), Point{3, 4});
    DisplayUtil::setScale(b.get(), 0.5);
    EXPECT_EQ(b->x(), 3);
    EXPECT_EQ(b->y(), 4);
    EXPECT_EQ(b->scaleY(), 0.5);
}

TEST(DisplayUtilTest, TransformCoordsGoesThroughTheStage) {
    auto root = std::make_shared<DisplayContainer>();
    auto from = root->addChild(std::make_shared<DisplayContainer>());
    auto to = root->addChild(std::make_shared<DisplayContainer>());
    from->setPosition(10, 20);
    to->setPosition(100, 0);
    to->setScale(2);
    // The origin of `from` lies at (10, 20) in the shared root. Seen from `to` that is (10 - 100)
    // / 2 = -45 and (20 - 0) / 2 = 10: the offset is taken off before dividing by the scale.
    const Point p = DisplayUtil::transformCoords({0, 0}, from.get(), to.get());
    EXPECT_DOUBLE_EQ(p.x, -45);
    EXPECT_DOUBLE_EQ(p.y, 10);
}

TEST(DisplayUtilTest, StopAndPlayEveryAnimationOfASubtree) {
    auto root = clip(4);
    auto inner = std::make_shared<DisplayContainer>();
    auto nested = clip(3);
    auto still = clip(1);
    inner->addChild(nested);
    root->addChild(inner);
    root->addChild(still);

    // The walk has to pass through `inner`, a plain container that cannot play, to reach `nested`.
    // `still` was never told to play, so its flag also shows that a new clip starts out playing.
    DisplayUtil::stopAllClips(root.get());
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(nested->isPlaying());
    EXPECT_TRUE(still->isPlaying());  // one frame: not an animation
    DisplayUtil::playAllClips(root.get());
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(nested->isPlaying());
}

TEST(DisplayUtilTest, HasAnimation) {
    auto box = std::make_shared<DisplayContainer>();
    EXPECT_FALSE(DisplayUtil::hasAnimation(box.get()));
    // The temporary pointer lives until the end of the full expression, so the raw pointer stays
    // valid during the call.
    EXPECT_TRUE(DisplayUtil::hasAnimation(clip(2).get()));
    EXPECT_FALSE(DisplayUtil::hasAnimation(clip(1).get()));
    box->addChild(std::make_shared<DisplayContainer>())->setName("empty");
    // The clip sits two levels below the box, so looking at direct children alone would miss it.
    // The cast is valid because child 0 was created as a DisplayContainer just above.
    std::static_pointer_cast<DisplayContainer>(box->getChildAt(0))->addChild(clip(2));
    EXPECT_TRUE(DisplayUtil::hasAnimation(box.get()));

    auto up = std::make_shared<DisplayContainer>();
    // A button shows its states instead of ordinary children, so the search must look into them
    // and cope with states that are null. The clip is added to `up` after the button was built, so
    // the answer has to come from the current content.
    auto button = std::make_shared<Button>(up, nullptr, nullptr);
    EXPECT_FALSE(DisplayUtil::hasAnimation(button.get()));
    up->addChild(clip(5));
    EXPECT_TRUE(DisplayUtil::hasAnimation(button.get()));
    EXPECT_FALSE(DisplayUtil::hasAnimation(std::make_shared<VectorShape>().get()));
}

TEST(DisplayUtilTest, GetPixelReadsTheObjectsOwnPoint) {
    // A 1 x 1 red dot at (5, 6) on a half-transparent blue square.
    auto picture = std::make_shared<DisplayContainer>();
    auto square = std::make_shared<VectorShape>();
    square->graphics().beginFill(0x0000FF, 0.5);
    square->graphics().drawRect(0, 0, 10, 10);
    auto dot = std::make_shared<VectorShape>();
    dot->graphics().beginFill(0xFF0000);
    dot->graphics().drawRect(5, 6, 1, 1);
    picture->addChild(square);
    picture->addChild(dot);
    picture->setPosition(300, 300);  // its own placement does not matter

    // The 32-bit value has alpha in its top byte, then red, green and blue. The dot was added last
    // and is opaque, so it hides the square: FF alpha, FF red.
    EXPECT_EQ(DisplayUtil::getPixel32(picture.get(), 5, 6), 0xFFFF0000u);
    EXPECT_EQ(DisplayUtil::getPixel(picture.get(), 5, 6), 0xFF0000u);
    // One pixel to the left only the square is seen. Half opacity is 0.5 * 255 = 127.5, rounded up
    // to 0x80, and the colour below still reads as full blue, not darkened by the alpha.
    EXPECT_EQ(DisplayUtil::getPixel32(picture.get(), 4, 6) >> 24, 0x80u);
    EXPECT_EQ(DisplayUtil::getPixel(picture.get(), 4, 6), 0x0000FFu);
    EXPECT_EQ(DisplayUtil::getPixel32(picture.get(), 20, 20), 0u);
}

TEST(DisplayUtilTest, RandomPointLandsOnDrawnPixels) {
    // A ring: its bounding box is mostly empty inside and at the corners.
    auto ring = std::make_shared<VectorShape>();
    ring->graphics().lineStyle(4, 0x00FF00);
    ring->graphics().drawCircle(50, 50, 40);
    // With the stroke centred on radius 40 the ring covers radii 38 to 42, about 1005 units of a
    // box of 84 x 84 = 7056. A single blind point would miss about six times in seven, so twenty
    // hits in a row need the helper to retry.
    for (int i = 0; i < 20; ++i) {
        const Point p = DisplayUtil::getRandomPoint(ring.get());
        EXPECT_NE(DisplayUtil::getPixel32(ring.get(), p.x, p.y), 0u) << p.x << "," << p.y;
    }
    // Nothing drawn anywhere: the last try is returned, inside the (empty) bounds.
    auto blank = std::make_shared<DisplayContainer>();
    const Point p = DisplayUtil::getRandomPoint(blank.get());
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

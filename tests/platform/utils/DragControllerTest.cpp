/*
 * Drives a drag from press to release by feeding pointer input to a stage and then looking at the
 * box's position and the start, drag and finish counts. Moves shift the box at once, but the drag
 * event waits for the next frame tick, so a test has to advance a frame before it expects a
 * report. Pointer positions are in stage coordinates and box positions in those of the layer, 50
 * units to the right. The tests also cover locked axes, limits, a separate handle and content that
 * is taken away mid-drag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"
#include "platform/utils/DisplayUtil.h"
#include "platform/utils/DragController.h"

using namespace boltreef::platform::display;
using boltreef::platform::utils::DisplayUtil;
using boltreef::platform::utils::DragController;

namespace {

// A 40 x 40 box at (100, 100) inside a layer shifted by (50, 0), on a stage. Input
// goes in through the stage, as a backend sends it.
class DragControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer->setPosition(50, 0);
        stage->addChild(layer);
        box->setPosition(100, 100);
        layer->addChild(box);
        // The controller was built before the box had a stage, so it has to cope with content that
        // is added later.
        drag.startEvent().addListener([this] { ++starts; });
        drag.finishEvent().addListener([this] { ++finishes; });
        drag.dragEvent().addListener([this] { ++drags; });
    }
    Point boxPosition() const { return {box->x(), box->y()}; }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<DisplayContainer> layer = std::make_shared<DisplayContainer>();
    std::shared_ptr<DisplayContainer> box = DisplayUtil::createRectSprite(40, 40, 0x336699);
    // Must stay below `box`: members are initialised in the order they are declared, and the
    // controller needs the finished sprite.
    DragController drag{box};
    int starts = 0, finishes = 0, drags = 0;
};

}  // namespace

TEST_F(DragControllerTest, FollowsThePointerAndReportsOncePerTick) {
    stage->pointerDown(160, 110);  // 10 right and 10 below the box's corner (stage 150, 100)
    EXPECT_TRUE(drag.isActive());
    EXPECT_EQ(starts, 1);
    stage->pointerMove(200, 150);
    stage->pointerMove(210, 160);
    // The grip of (10, 10) is kept: a pointer at (210, 160) puts the corner at (200, 150) on the
    // stage, which is (150, 150) in the layer.
    EXPECT_EQ(boxPosition(), (Point{150, 150}));
    EXPECT_TRUE(stage->takeInvalidation());  // asked to show the move before the next tick
    EXPECT_EQ(drags, 0);
    stage->advanceFrame();
    EXPECT_EQ(drags, 1);  // two moves, one report
    stage->advanceFrame();
    EXPECT_EQ(drags, 1);  // nothing moved since
    stage->pointerUp(210, 160);
    EXPECT_FALSE(drag.isActive());
    EXPECT_EQ(finishes, 1);
    stage->pointerMove(300, 300);  // no longer listening
    EXPECT_EQ(boxPosition(), (Point{150, 150}));
    // Undo still works after the release and returns to where this drag began, not to the previous
    // move.
    drag.undo();
    EXPECT_EQ(boxPosition(), (Point{100, 100}));
}

TEST_F(DragControllerTest, LockedAxesStayPut) {
    struct Case {
        bool lockH, lockV;
        Point expected;
        int drags;
    };
    // The pointer travels 40 right and 50 down, so a free axis ends at 140 or 150. With both
    // locked the box never moves and no drag is reported, though start and finish still fire.
    for (const Case& c : {Case{true, false, {100, 150}, 1}, Case{false, true, {140, 100}, 1},
                          Case{true, true, {100, 100}, 0}}) {
        box->setPosition(100, 100);
        drags = 0;
        // Both locks are set on each pass, so nothing carries over from the case before.
        drag.setLockHorizontal(c.lockH).setLockVertical(c.lockV);
        stage->pointerDown(160, 110);
        stage->pointerMove(200, 160);
        stage->advanceFrame();
        stage->pointerUp(200, 160);
        EXPECT_EQ(boxPosition(), c.expected) << c.lockH << c.lockV;
        EXPECT_EQ(drags, c.drags) << c.lockH << c.lockV;
    }
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(finishes, 3);
}

TEST_F(DragControllerTest, BoundsKeepTheContentInside) {
    drag.setBounds(Rectangle{0, 0, 200, 160});  // layer coordinates
    stage->pointerDown(160, 110);
    stage->pointerMove(500, 500);
    // The limits hold for the whole 40 x 40 box, not just its corner: 200 - 40 = 160 and 160 - 40
    // = 120.
    EXPECT_EQ(boxPosition(), (Point{160, 120}));  // right and bottom edges on the limits
    stage->pointerMove(-500, -500);
    EXPECT_EQ(boxPosition(), (Point{0, 0}));
    stage->pointerUp(0, 0);
}

TEST_F(DragControllerTest, PressesOutsideTheHitAreaOrWhileDisabledDoNothing) {
    stage->pointerDown(20, 20);  // on the stage, not the box
    EXPECT_FALSE(drag.isActive());
    drag.setEnabled(false);
    stage->pointerDown(160, 110);
    EXPECT_FALSE(drag.isActive());
    EXPECT_EQ(starts, 0);
}

TEST_F(DragControllerTest, SeparateHitAreaStartsTheDrag) {
    auto handle = DisplayUtil::createRectSprite(10, 10);
    handle->setPosition(400, 400);
    stage->addChild(handle);
    // The handle sits on the stage and the box in the layer, so only the pointer's travel counts:
    // 10 to the right takes x from 100 to 110. The fixture's own controller stays idle because the
    // press misses the box.
    DragController byHandle(box, handle);
    stage->pointerDown(405, 405);
    EXPECT_TRUE(byHandle.isActive());
    stage->pointerMove(415, 405);
    EXPECT_EQ(boxPosition(), (Point{110, 100}));
    stage->pointerUp(415, 405);
}

TEST_F(DragControllerTest, ContentLeavingTheStageEndsTheDrag) {
    stage->pointerDown(160, 110);
    stage->pointerMove(170, 110);
    layer->removeChild(box);
    // The move made before the removal is still waiting for its report at this tick. The drag
    // finishes instead, and that report is dropped.
    stage->advanceFrame();
    EXPECT_FALSE(drag.isActive());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(drags, 0);
}

/*
 * Checks the geometry, the property access and the child lists of display objects without drawing
 * anything. Boxes of known size are placed in containers that are turned, mirrored or scaled, and
 * bounds and points are then asked for in the coordinates of the stage, of the object itself or of
 * a sibling branch. The container tests follow one child list through a chain of operations, so
 * each expectation there depends on the calls before it. The last test records the order in which
 * notices reach a subtree when it joins and leaves a stage.
 */
#include <gtest/gtest.h>

#include "common/errors/ContractErrors.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::platform::display;

namespace {

// The rectangle lies in the shape's own coordinates and the shape stays at position 0, scale 1, so
// its bounds start out equal to the arguments.
std::shared_ptr<VectorShape> box(double x, double y, double w, double h) {
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().beginFill(0xFF0000);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

// The tolerance is needed because turned bounds pass through sine and cosine, where 90 degrees
// does not give an exact 0.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

}  // namespace

TEST(DisplayObjectTest, BoundsInAnotherObjectsCoordinatesUnderRotationAndMirroring) {
    auto stage = std::make_shared<Stage>();
    auto a = std::make_shared<DisplayContainer>();
    auto b = std::make_shared<DisplayContainer>();
    stage->addChild(a);
    stage->addChild(b);
    a->setPosition(100, 50);
    a->setRotation(90);
    // Turned, the 20 by 10 box spans x -10 to 0 and y 0 to 20. After the move by (100, 50) that is
    // x 90 to 100 and y 50 to 70.
    auto shape = box(0, 0, 20, 10);
    a->addChild(shape);
    // 90 degrees clockwise: (x, y) -> (-y, x), then moved by (100, 50).
    expectRect(shape->getBounds(stage.get()), 90, 50, 10, 20);
    // Null asks for the object's own coordinates, the same answer as passing the object itself, so
    // the parent's turn plays no part.
    expectRect(shape->getBounds(nullptr), 0, 0, 20, 10);
    expectRect(shape->getBounds(shape.get()), 0, 0, 20, 10);

    b->setPosition(200, 0);
    b->setScaleX(-1);  // mirrored: stage x = 200 - local x
    // The path goes up to the stage and down into b. Stage x 90 to 100 becomes 200 - 100 to 200 -
    // 90, that is 100 to 110, and y is unchanged. The width must stay positive despite the
    // mirroring.
    expectRect(shape->getBounds(b.get()), 100, 50, 10, 20);
    expectRect(a->getBounds(b.get()), 100, 50, 10, 20);

    Point local = b->globalToLocal({150, 60});
    EXPECT_DOUBLE_EQ(local.x, 50);
    EXPECT_DOUBLE_EQ(local.y, 60);
    // (20, 10) turns to (-10, 20) and moves to (90, 70).
    Point global = shape->localToGlobal({20, 10});
    EXPECT_NEAR(global.x, 90, 1e-9);
    EXPECT_NEAR(global.y, 70, 1e-9);
}

TEST(DisplayObjectTest, ContainerBoundsJoinChildrenAndSkipMasks) {
    auto c = std::make_shared<DisplayContainer>();
    c->addChild(box(-10, -10, 5, 5));
    c->addChild(box(20, 0, 10, 40));
    // The joined box runs from -10 to 30 across and from -10 to 40 down, which gives 40 by 50.
    expectRect(c->getBounds(c.get()), -10, -10, 40, 50);
    auto mask = box(-100, -100, 5, 5);
    c->addChild(mask);
    // The mask is still a child, but from here on it no longer counts. Otherwise the bounds would
    // start at -100.
    c->setMask(mask);
    expectRect(c->getBounds(c.get()), -10, -10, 40, 50);
    EXPECT_EQ(std::make_shared<DisplayContainer>()->getBounds(nullptr), Rectangle{});
}

TEST(DisplayObjectTest, SettingWidthAndHeightScalesFromTheBounds) {
    auto shape = box(0, 0, 40, 20);
    // The new scale is the wanted size divided by the unscaled size: 100 / 40 = 2.5 and 10 / 20 =
    // 0.5.
    shape->setWidth(100);
    shape->setHeight(10);
    EXPECT_DOUBLE_EQ(shape->scaleX(), 2.5);
    EXPECT_DOUBLE_EQ(shape->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(shape->width(), 100);
    shape->setScaleX(-1);
    shape->setWidth(80);  // keeps the mirroring
    EXPECT_DOUBLE_EQ(shape->scaleX(), -2);
    auto empty = std::make_shared<DisplayContainer>();
    // An empty container has width 0, so no scale could reach 50. The call leaves the scale at 1
    // and must not divide by zero.
    empty->setWidth(50);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(DisplayObjectTest, RotationIsNormalisedAndMatrixDecomposes) {
    auto o = std::make_shared<DisplayContainer>();
    o->setRotation(270);
    EXPECT_DOUBLE_EQ(o->rotation(), -90);
    // Of the two names for a half turn the positive one is kept, so both 270 and -180 are brought
    // into the range above -180 and up to 180.
    o->setRotation(-180);
    EXPECT_DOUBLE_EQ(o->rotation(), 180);

    Matrix m = Matrix::fromTransform(-2, 3, 0.5, 7, 8);  // mirrored
    o->setMatrix(m);
    EXPECT_DOUBLE_EQ(o->x(), 7);
    EXPECT_NEAR(o->scaleX(), 2, 1e-12);
    // A matrix cannot tell a flip in x from a flip in y plus a half turn. Scales (-2, 3) therefore
    // come back as (2, -3) with another rotation, and the points below show that the mapping is
    // still the same.
    EXPECT_NEAR(o->scaleY(), -3, 1e-12);
    Point p = o->matrix().transformPoint({1, 2});
    Point q = m.transformPoint({1, 2});
    EXPECT_NEAR(p.x, q.x, 1e-12);
    EXPECT_NEAR(p.y, q.y, 1e-12);
}

TEST(DisplayObjectTest, NumericPropertiesReachTheTransform) {
    auto shape = box(0, 0, 10, 10);
    shape->setNumericProperty("x", 5);
    shape->setNumericProperty("width", 30);
    shape->setNumericProperty("rotation", 45);
    shape->setNumericProperty("alpha", 0.25);
    shape->setNumericProperty("visible", 0);
    EXPECT_DOUBLE_EQ(shape->x(), 5);
    EXPECT_DOUBLE_EQ(shape->getNumericProperty("rotation"), 45);
    EXPECT_DOUBLE_EQ(shape->alpha(), 0.25);
    EXPECT_FALSE(shape->visible());
    // Setting width to 30 on a box 10 wide works through the scale, 30 / 10 = 3, and the later
    // rotation leaves that scale alone.
    EXPECT_DOUBLE_EQ(shape->scaleX(), 3);
    EXPECT_TRUE(shape->hasNumericProperty("scaleY"));
    EXPECT_FALSE(shape->hasNumericProperty("volume"));
    EXPECT_THROW(shape->getNumericProperty("volume"), boltreef::common::errors::ItemNotFoundError);
    EXPECT_THROW(shape->setNumericProperty("volume", 1), boltreef::common::errors::ItemNotFoundError);
}

TEST(DisplayContainerTest, ChildOperationsAndTheirErrors) {
    using boltreef::common::errors::ArgumentError;
    auto c = std::make_shared<DisplayContainer>();
    auto a = box(0, 0, 1, 1), b = box(0, 0, 1, 1), d = box(0, 0, 1, 1);
    a->setName("a");
    b->setName("b");
    c->addChild(a);
    c->addChild(b);
    // The list is now d, a, b. The swap makes it a, d, b, moving a to index 2 makes it d, b, a,
    // and adding b once more gives d, a, b.
    c->addChildAt(d, 0);
    EXPECT_EQ(c->getChildIndex(d), 0);
    EXPECT_EQ(c->getChildByName("b"), b);
    EXPECT_EQ(c->getChildByName("zz"), nullptr);
    c->swapChildren(a.get(), d.get());
    EXPECT_EQ(c->getChildAt(0), a);
    c->setChildIndex(a, 2);
    EXPECT_EQ(c->getChildAt(2), a);
    c->addChild(b);  // already there: moves on top
    EXPECT_EQ(c->getChildAt(2), b);
    EXPECT_THROW(c->getChildAt(3), ArgumentError);
    // With three children index 3 would be the end of the list, so 5 would leave a gap and is
    // refused.
    EXPECT_THROW(c->addChildAt(box(0, 0, 1, 1), 5), ArgumentError);
    EXPECT_THROW(c->removeChild(box(0, 0, 1, 1)), ArgumentError);
    EXPECT_THROW(c->addChild(c), ArgumentError);
    auto parent = std::make_shared<DisplayContainer>();
    parent->addChild(c);
    // c already sits inside parent, so this would close a loop in the tree that any walk up or
    // down would follow forever.
    EXPECT_THROW(c->addChild(parent), ArgumentError);
    EXPECT_THROW(c->addChild(nullptr), boltreef::common::errors::NullPointerError);

    auto other = std::make_shared<DisplayContainer>();
    other->addChild(a);  // reparenting removes it from the first container
    EXPECT_EQ(c->numChildren(), 2);
    EXPECT_EQ(a->parent(), other.get());
    // With a gone the list is d, b, so index 0 is d. The count of 2 before it also shows that the
    // refused calls above added and removed nothing.
    c->removeChildAt(0);
    EXPECT_EQ(d->parent(), nullptr);
}

TEST(DisplayContainerTest, AddedAndStageNoticesReachTheWholeSubtree) {
    auto stage = std::make_shared<Stage>();
    auto group = std::make_shared<DisplayContainer>();
    auto leaf = box(0, 0, 1, 1);
    // The leaf joins before any listener is attached, so this step leaves no entry in the log.
    group->addChild(leaf);
    std::vector<std::string> log;
    auto record = [&log](const std::string& who) {
        // The name is captured by value because the listener outlives the call that made it. The
        // log is captured by reference so that all listeners write to one list in order.
        return EventListener([&log, who](Event& e) { log.push_back(who + ":" + e.type()); });
    };
    leaf->addEventListener(Event::ADDED_TO_STAGE, record("leaf"));
    leaf->addEventListener(Event::REMOVED_FROM_STAGE, record("leaf"));
    group->addEventListener(Event::ADDED_TO_STAGE, record("group"));
    group->addEventListener(Event::ADDED, record("group"));
    stage->addChild(group);
    // The group hears that it was added before the stage notice, and the stage notice reaches the
    // parent before its child.
    EXPECT_EQ(log, (std::vector<std::string>{"group:added", "group:addedToStage", "leaf:addedToStage"}));
    EXPECT_EQ(leaf->stage(), stage.get());
    log.clear();
    stage->removeChild(group);
    // Only the leaf listens for removal, so the group adds no entry of its own.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf:removedFromStage"}));
    EXPECT_EQ(leaf->stage(), nullptr);
}

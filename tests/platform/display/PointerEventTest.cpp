/*
 * Sends pointer, key and activation input into a Stage and checks which object is hit, which
 * listeners run and in what order. Most tests share a fixture with two overlapping discs, each in
 * a named container, and a recorder that turns every event it hears into a line of text, so a
 * whole dispatch can be compared with one list. The hit tests come first, since the event tests
 * rely on the same targets. Buttons and stage-wide events use stages of their own.
 */
#include <gtest/gtest.h>

#include "platform/display/Button.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::platform::display;

namespace {

// The centre is drawn into the shape while the shape stays at the origin, so (cx, cy) are
// coordinates of the parent. There is no outline, so the hit area ends exactly at r.
std::shared_ptr<VectorShape> disc(double cx, double cy, double r) {
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().beginFill(0x00FF00);
    shape->graphics().drawCircle(cx, cy, r);
    return shape;
}

// Each entry reads "listener:type@target". The target is the object the event was aimed at, not
// the one listening, so a stage listener still logs "@front". The listeners hold a pointer to the
// recorder, which therefore has to outlive any dispatch that reaches them.
struct Recorder {
    std::vector<std::string> log;
    EventListener listen(const std::string& who) {
        return EventListener([this, who](Event& e) {
            std::string target = e.target() ? e.target()->name() : "?";
            log.push_back(who + ":" + e.type() + "@" + target);
        });
    }
};

class PointerEventTest : public ::testing::Test {
protected:
    // Along y = 100 back covers x 50..150 and front covers 110..170, so they overlap from 110 to
    // 150. Front is added last and so lies on top. Only the containers get test names, because
    // hits on a disc are reported as hits on its container.
    void SetUp() override {
        stage = std::make_shared<Stage>();
        back = std::make_shared<DisplayContainer>();
        back->setName("back");
        back->addChild(disc(100, 100, 50));
        front = std::make_shared<DisplayContainer>();
        front->setName("front");
        front->addChild(disc(140, 100, 30));
        stage->addChild(back);
        stage->addChild(front);
    }
    std::shared_ptr<Stage> stage;
    std::shared_ptr<DisplayContainer> back, front;
    Recorder rec;
};

}  // namespace

TEST_F(PointerEventTest, HitTestingFindsTheTopmostShapeOwner) {
    // (140, 100) is 40 from back's centre, within its radius of 50, so back is there to take the
    // hit whenever front drops out below.
    EXPECT_EQ(stage->pointerTargetAt(140, 100), front.get());  // both overlap: front is on top
    EXPECT_EQ(stage->pointerTargetAt(70, 100), back.get());
    EXPECT_EQ(stage->pointerTargetAt(100, 55), back.get());      // inside back's circle, outside front's
    // (55, 55) is about 64 from back's centre, beyond the radius of 50.
    EXPECT_EQ(stage->pointerTargetAt(55, 55), stage.get());      // in back's bounding box, not its circle
    EXPECT_EQ(stage->pointerTargetAt(600, 400), stage.get());

    front->setVisible(false);
    EXPECT_EQ(stage->pointerTargetAt(140, 100), back.get());
    front->setVisible(true);
    front->getChildAt(0)->setVisible(false);  // the shape itself hidden, its container shown
    EXPECT_EQ(stage->pointerTargetAt(140, 100), back.get());
    front->getChildAt(0)->setVisible(true);
    front->setMouseEnabled(false);  // its shapes no longer take hits: the pointer passes through
    EXPECT_EQ(stage->pointerTargetAt(140, 100), back.get());
}

TEST_F(PointerEventTest, ObjectsScaledToNothingTakeNoHits) {
    // Squashed flat (a tween starting from scale 0, say): nothing of it is on screen to press.
    front->setScaleX(0);
    EXPECT_EQ(stage->pointerTargetAt(140, 100), back.get());
    EXPECT_FALSE(front->hitTestPoint(140, 100, true));  // so a mask squashed flat shows nothing
    front->setScaleX(1);
    // The same must hold when the shape inside is flat on the other axis and its container is at
    // full scale.
    front->getChildAt(0)->setScaleY(0);
    EXPECT_EQ(stage->pointerTargetAt(140, 100), back.get());
}

TEST_F(PointerEventTest, MouseChildrenOffMakesTheContainerTheTarget) {
    auto inner = std::make_shared<DisplayContainer>();
    inner->setName("inner");
    inner->addChild(disc(400, 300, 20));
    front->addChild(inner);
    EXPECT_EQ(stage->pointerTargetAt(400, 300), inner.get());
    // The inner disc still catches the pointer, but the hit is now credited to front, although
    // front's own disc is nowhere near (400, 300).
    front->setMouseChildren(false);
    EXPECT_EQ(stage->pointerTargetAt(400, 300), front.get());
    front->setMouseEnabled(false);  // both off: transparent
    EXPECT_EQ(stage->pointerTargetAt(400, 300), stage.get());
}

TEST_F(PointerEventTest, MaskLimitsHits) {
    // The mask covers x 150..170. It is never added to the stage, yet it limits where front can be
    // hit: (125, 100) is only 15 from front's centre but 35 from the mask's, so the hit falls
    // through to back.
    auto mask = disc(160, 100, 10);
    front->setMask(mask);
    EXPECT_EQ(stage->pointerTargetAt(125, 100), back.get());  // front's circle, but outside the mask
    EXPECT_EQ(stage->pointerTargetAt(160, 100), front.get());
}

TEST_F(PointerEventTest, EventsCaptureDownAndBubbleUpWithStops) {
    // The last argument asks for the capture phase, in which the stage hears the event on its way
    // down, before the target does.
    stage->addEventListener(Event::POINTER_DOWN, rec.listen("stage-capture"), true);
    stage->addEventListener(Event::POINTER_DOWN, rec.listen("stage"));
    front->addEventListener(Event::POINTER_DOWN, rec.listen("front"));
    back->addEventListener(Event::POINTER_DOWN, rec.listen("back"));
    stage->pointerDown(140, 100);
    // Back logs nothing although its disc lies under the pointer: it is a sibling of the target,
    // not one of its ancestors.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"stage-capture:pointerDown@front", "front:pointerDown@front",
                                                 "stage:pointerDown@front"}));
    rec.log.clear();
    // This listener joins after the recording one on the same object. Front is still logged, and
    // only the bubbling up to the stage is cut off.
    front->addEventListener(Event::POINTER_DOWN, EventListener([](Event& e) { e.stopPropagation(); }));
    stage->pointerDown(140, 100);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"stage-capture:pointerDown@front", "front:pointerDown@front"}));
}

TEST_F(PointerEventTest, ClickNeedsPressAndReleaseOnOneTarget) {
    stage->addEventListener(Event::CLICK, rec.listen("stage"));
    stage->pointerDown(140, 100);
    // The release may be a little way off the press, as long as it meets the same target.
    stage->pointerUp(142, 101);
    stage->pointerDown(140, 100);
    stage->pointerUp(60, 100);  // released over another object: no click
    EXPECT_EQ(rec.log, (std::vector<std::string>{"stage:click@front"}));
}

TEST_F(PointerEventTest, OverAndOutFollowThePointerWithLocalCoordinates) {
    double localX = -1;
    front->addEventListener(Event::POINTER_OVER, rec.listen("front"));
    front->addEventListener(Event::POINTER_OUT, rec.listen("front"));
    back->addEventListener(Event::POINTER_OVER, rec.listen("back"));
    // Moves front's disc to x 120..180 on the stage, so that stage and local coordinates differ by
    // 10.
    front->setX(10);
    front->addEventListener(Event::POINTER_MOVE, EventListener([&](Event& e) {
                                localX = static_cast<PointerEvent&>(e).localX();
                            }));
    stage->pointerMove(150, 100);
    stage->pointerMove(155, 100);
    stage->pointerMove(70, 100);
    // Back has no listener for leaving, so this adds no entry to the log.
    stage->pointerLeave();
    EXPECT_EQ(rec.log, (std::vector<std::string>{"front:pointerOver@front", "front:pointerOut@front",
                                                 "back:pointerOver@back"}));
    // The last move over front was at stage x 155, less front's offset of 10. The later move to x
    // 70 is aimed at back and leaves the value alone.
    EXPECT_DOUBLE_EQ(localX, 145);
}

TEST_F(PointerEventTest, ListenerRemovedDuringDispatchIsSkipped) {
    int second = 0;
    EventListener secondListener([&](Event&) { ++second; });
    // The removal happens while the same event is being dispatched, when secondListener is next in
    // line. Had the double add below stored it twice, one removal could leave a copy behind and
    // the count would be 1.
    EventListener first([&](Event&) { front->removeEventListener(Event::POINTER_DOWN, secondListener); });
    front->addEventListener(Event::POINTER_DOWN, first);
    front->addEventListener(Event::POINTER_DOWN, secondListener);
    front->addEventListener(Event::POINTER_DOWN, secondListener);  // the same listener is added once
    stage->pointerDown(140, 100);
    EXPECT_EQ(second, 0);
}

TEST(ButtonTest, StatesFollowThePointerAndHitAreaDecides) {
    auto stage = std::make_shared<Stage>();
    auto up = disc(0, 0, 10), over = disc(0, 0, 12), down = disc(0, 0, 14);
    // The hit area spans 70..130 on the stage once the button is placed, while the largest picture
    // reaches only 14 from its centre.
    auto hit = std::make_shared<VectorShape>();
    hit->graphics().beginFill(0);
    hit->graphics().drawRect(-30, -30, 60, 60);
    auto button = std::make_shared<Button>(up, over, down, hit);
    button->setName("button");
    button->setPosition(100, 100);
    stage->addChild(button);
    EXPECT_EQ(stage->pointerTargetAt(125, 125), button.get());  // outside the pictures, inside the hit area
    EXPECT_EQ(button->currentPicture(), up.get());
    stage->pointerMove(100, 100);
    EXPECT_EQ(button->currentPicture(), over.get());
    stage->pointerDown(100, 100);
    EXPECT_EQ(button->currentPicture(), down.get());
    stage->pointerUp(100, 100);
    EXPECT_EQ(button->state(), Button::State::Over);
    stage->pointerMove(300, 300);
    EXPECT_EQ(button->state(), Button::State::Up);
    EXPECT_NEAR(button->width(), 20, 1e-9);  // the up picture's bounds

    // Pressed, dragged off and released elsewhere: coming back over it shows the over picture, not the down one.
    stage->pointerMove(100, 100);
    // The release at (300, 300) never reaches the button, yet it has to end the press; otherwise
    // the return at the end would still find the button held down.
    stage->pointerDown(100, 100);
    stage->pointerMove(300, 300);
    stage->pointerUp(300, 300);
    stage->pointerMove(100, 100);
    EXPECT_EQ(button->state(), Button::State::Over);
}

TEST(StageTest, KeysAndActivationReachStageListeners) {
    auto stage = std::make_shared<Stage>();
    Recorder rec;
    int code = 0;
    // The cast is unchecked, so it relies on key events arriving as KeyEvent objects.
    stage->addEventListener(Event::KEY_DOWN, EventListener([&](Event& e) { code = static_cast<KeyEvent&>(e).keyCode(); }));
    stage->addEventListener(Event::DEACTIVATE, rec.listen("stage"));
    stage->addEventListener(Event::ACTIVATE, rec.listen("stage"));
    stage->keyDown(KeyCode::R);
    EXPECT_EQ(code, 82);
    // The stage starts out active, which is why this first call already counts as a change and is
    // logged.
    stage->setActive(false);
    stage->setActive(false);  // no change, no event
    stage->setActive(true);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"stage:deactivate@stage", "stage:activate@stage"}));
}

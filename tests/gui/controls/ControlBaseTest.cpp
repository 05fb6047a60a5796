/*
 * Runs controls and dialogs inside a GUI fixture whose backend is stepped by hand, so layouts and
 * timeouts fall on known frames. Size setters queue a layout instead of running it, and a counting
 * subclass shows how many requests turned into layouts once a step is made. Other tests take
 * display objects already in a tree and wrap them, or check the loading view and dialog timers.
 * The loader view factory is static, so it is shared by every control in the process.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/errors/ContractErrors.h"
#include "gui/GuiFixture.h"
#include "gui/controls/ControlBase.h"
#include "gui/controls/DialogBase.h"

using namespace boltreef::gui;
using boltreef::gui::controls::ControlBase;
using boltreef::gui::testing::GuiFixture;
using boltreef::gui::testing::TestDialog;
using boltreef::platform::display::DisplayContainer;
using boltreef::platform::utils::DisplayUtil;

namespace {

// Counts how often the two hooks run. The layout override still calls the base, so the real layout
// work happens; the data override only counts.
class CountingControl : public ControlBase {
public:
    int layouts = 0;
    int dataChanges = 0;
    void applyLayout() override {
        ++layouts;
        ControlBase::applyLayout();
    }

protected:
    void applyData() override { ++dataChanges; }
};

using ControlBaseTest = GuiFixture;

}  // namespace

TEST_F(ControlBaseTest, SizeChangesInOneFrameCostOneLayoutBeforeTheNextPicture) {
    auto a = std::make_shared<CountingControl>();
    auto b = std::make_shared<CountingControl>();
    a->setSize(10, 10);
    a->setWidth(20);
    a->setWidth(20);  // unchanged: no new request
    b->setHeight(5);
    // Four setters ran but two entries are queued: the queue holds one entry per control, not one
    // per request.
    EXPECT_EQ(ControlBase::queuedCount(), 2u);
    EXPECT_EQ(a->layouts, 0);
    backend.step();
    EXPECT_EQ(a->layouts, 1);
    EXPECT_EQ(b->layouts, 1);
    EXPECT_EQ(a->width(), 20);
    EXPECT_EQ(b->width(), 0);  // natural: nothing inside
    backend.step();
    EXPECT_EQ(a->layouts, 1);
    {
        // This pointer is dropped at the closing brace. If the queue owned its controls, the
        // object would live on and still be laid out in the next step.
        auto gone = std::make_shared<CountingControl>();
        gone->invalidate();
    }
    backend.step();  // a control destroyed while queued is skipped
    EXPECT_EQ(ControlBase::queuedCount(), 0u);
}

TEST_F(ControlBaseTest, PositionIsShownInWholeUnitsAndEnabledSetsOpacity) {
    auto control = std::make_shared<CountingControl>();
    EXPECT_FALSE(control->mouseEnabled());
    EXPECT_FALSE(control->mouseChildren());
    control->move(10.7, -3.9);
    EXPECT_EQ(control->x(), 10.7);
    // The control keeps the exact position while the display object gets whole units cut toward
    // zero: 10.7 gives 10 and -3.9 gives -3, where rounding down would give -4. The qualified call
    // reads past the control's own x().
    EXPECT_EQ(control->DisplayObject::x(), 10);
    EXPECT_EQ(control->DisplayObject::y(), -3);
    control->setEnabled(false);
    EXPECT_EQ(control->alpha(), 0.5);
    // Changed while the control is disabled, the new alpha shows at once, with no second
    // setEnabled call.
    control->setDisabledAlpha(0.2);
    EXPECT_EQ(control->alpha(), 0.2);
    control->setEnabled(true);
    EXPECT_EQ(control->alpha(), 1);
    auto payload = std::make_shared<int>(3);
    control->setData(payload);
    control->setData(payload);
    EXPECT_EQ(control->dataChanges, 1);
}

TEST_F(ControlBaseTest, AWindowPassesPointerInputExactlyWhenEnabled) {
    std::vector<std::string> journal;
    auto window = std::make_shared<boltreef::gui::testing::TestWindow>("w", journal);
    EXPECT_TRUE(window->mouseChildren());
    window->setEnabled(false);
    EXPECT_FALSE(window->mouseChildren());
    EXPECT_EQ(window->alpha(), 1);
}

TEST_F(ControlBaseTest, WrappingTakesTheWrappedObjectsPlace) {
    auto holder = std::make_shared<DisplayContainer>();
    auto before = DisplayUtil::createRectSprite();
    auto placed = std::make_shared<DisplayContainer>();
    placed->setName("mcPanel");
    placed->setPosition(30, 40);
    placed->addChild(DisplayUtil::createRectSprite(5, 5));
    placed->addChild(DisplayUtil::createRectSprite(8, 8));
    holder->addChild(before);
    holder->addChild(placed);

    auto control = std::make_shared<ControlBase>();
    // The children move into the control, which also takes over the name, position and index of
    // the wrapped container. The container itself ends up empty and without a parent.
    control->wrapContent(placed);
    EXPECT_EQ(holder->getChildAt(1), control);
    EXPECT_EQ(control->name(), "mcPanel");
    EXPECT_EQ(control->numChildren(), 2);
    EXPECT_EQ(control->x(), 30);
    EXPECT_EQ(placed->parent(), nullptr);
    try {
        std::make_shared<ControlBase>()->wrapContent(placed);  // nothing left in it
        ADD_FAILURE();
    } catch (const boltreef::common::errors::GameError& error) {
        EXPECT_STREQ(error.what(), "Target is already wrapped");
    }

    auto target = DisplayUtil::createRectSprite(10, 10);
    target->setName("mcIcon");
    target->setPosition(5, 6);
    holder->addChildAt(target, 0);
    auto wrapper = std::make_shared<ControlBase>();
    // Here the target itself becomes a child. Its position moves to the wrapper and its own x
    // drops to 0, so it stays at the same spot in the holder.
    wrapper->wrapTarget(target);
    EXPECT_EQ(holder->getChildAt(0), wrapper);
    EXPECT_EQ(target->parent(), wrapper.get());
    EXPECT_EQ(target->x(), 0);
    EXPECT_EQ(wrapper->x(), 5);
}

TEST_F(ControlBaseTest, LoadingIsShownCentredAndTakenAway) {
    auto control = std::make_shared<ControlBase>();
    EXPECT_THROW(control->showLoading(), boltreef::common::errors::NotInitializedError);
    ControlBase::loaderViewClass = [] { return DisplayUtil::createRectSprite(10, 10); };
    control->setSize(100, 50);
    control->showLoading();
    ASSERT_TRUE(control->isLoading());
    // Centred means (100 - 10) / 2 = 45 across and (50 - 10) / 2 = 20 down.
    EXPECT_EQ(control->getChildAt(0)->x(), 45);
    EXPECT_EQ(control->getChildAt(0)->y(), 20);
    control->hideLoading();
    EXPECT_EQ(control->numChildren(), 0);
    // A factory left set would carry over into later tests of the same process, where showLoading
    // could no longer throw.
    ControlBase::loaderViewClass = nullptr;
}

TEST_F(ControlBaseTest, ADialogTimeoutRunsItsDefaultActionOnce) {
    std::vector<std::string> journal;
    auto dialog = std::make_shared<TestDialog>("timed", journal);
    dialog->setTimeout(0);  // ignored
    dialog->setTimeout(500);
    dialog->setTimeout(100);  // one is set already
    EXPECT_EQ(dialog->timeout(), 500);
    backend.step(30);  // not on the stage yet: the clock has not started
    dialog->show();
    // Counted from show(), the dialog is still up after 14 frames and gone after 16, so the 500 ms
    // run out in between.
    backend.step(14);
    EXPECT_TRUE(UI::dialogExists());
    backend.step(2);
    EXPECT_FALSE(UI::dialogExists());
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(ControlBaseTest, ADialogGoneBeforeItsTimeoutLeavesNoTimerBehind) {
    std::vector<std::string> journal;
    {
        auto dialog = std::make_shared<TestDialog>("short-lived", journal);
        dialog->show();
        dialog->setTimeout(100);
        UI::hideDialog();
    }
    // Checked after both the hide and the release of the pointer, so it holds whichever of them
    // cancels the timer.
    EXPECT_EQ(backend.runtime().runtime().timers().pendingCount(), 0u);
}

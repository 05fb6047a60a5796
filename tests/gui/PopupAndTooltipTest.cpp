/*
 * Tests the two kinds of passing content: a popup, which goes when the pointer leaves it or
 * presses elsewhere, and a tooltip, which fades in after a delay. The tests move a headless
 * pointer over one button and step the clock, because the distance check and the fade need ticks
 * while presses and removals act at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/errors/ContractErrors.h"
#include "gui/GuiFixture.h"
#include "gui/PopupManager.h"
#include "gui/ToolTipManager.h"
#include "gui/controls/ControlBase.h"
#include "motion/TweenManager.h"
#include "platform/display/TextField.h"

using namespace boltreef::gui;
using boltreef::gui::testing::GuiFixture;
using boltreef::platform::display::DisplayContainer;
using boltreef::platform::display::DisplayObject;
using boltreef::platform::utils::DisplayUtil;
namespace errors = boltreef::common::errors;

namespace {

// A text in a box; remembers the last text it was given.
class TextTooltip : public ITooltip {
public:
    std::shared_ptr<DisplayObject> content() override { return box; }
    void setText(const std::string& value) override { text = value; }
    std::shared_ptr<DisplayContainer> box = DisplayUtil::createRectSprite(80, 20, 0xffffee);
    std::string text;
};

class PopupAndTooltipTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        button->setPosition(100, 100);
        root->addChild(button);
    }
    void TearDown() override {
        // The tween manager is shared by the whole program, so running fades are dropped and one
        // tick passes before the windows are taken down.
        boltreef::motion::TweenManager::instance().removeAll();
        backend.step();
        GuiFixture::TearDown();
    }
    // Ticks until `ms` of the virtual clock have passed.
    void wait(double ms) { backend.step(static_cast<int>(ms * 30 / 1000 + 0.5)); }

    std::shared_ptr<DisplayContainer> button = DisplayUtil::createRectSprite(40, 40, 0x2266aa);
};

}  // namespace

TEST_F(PopupAndTooltipTest, APopupStaysNearItsPointerAndGoesWhenItStraysOrPressesElsewhere) {
    auto popup = std::make_shared<controls::ControlBase>();
    popup->addChild(DisplayUtil::createRectSprite(100, 60, 0xeeeeee));
    // With a width of 100 the popup would reach 780, so its left edge is moved to 600, from where
    // the distances below are counted.
    popup->move(680, 300);  // sticks out on the right: moved back inside
    UI::showPopup(popup, button);
    EXPECT_EQ(popup->getBounds(root.get()).right(), 700);

    backend.move(600 - 49, 320);  // 49 left of its left edge
    backend.step();
    EXPECT_TRUE(popup->parent() != nullptr);
    backend.move(110, 110);  // far, but over the related control
    backend.step();
    EXPECT_TRUE(popup->parent() != nullptr);
    // The limit lies between 49 and 51 units. At 549 the pointer is too far from the popup and no
    // longer over the button, so the next tick removes it.
    backend.move(600 - 51, 320);
    backend.step();
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(UI::popupManager().popup(), nullptr);

    UI::showPopup(popup, button);
    backend.press(620, 320);  // inside: stays
    EXPECT_TRUE(popup->parent() != nullptr);
    // A press outside closes the popup without waiting for a tick.
    backend.press(300, 20);
    EXPECT_EQ(popup->parent(), nullptr);

    UI::showPopup(popup, button);
    root->removeChild(button);  // the related control goes: so does the popup
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_THROW(UI::showPopup(nullptr, button), errors::NullPointerError);
}

TEST_F(PopupAndTooltipTest, ATooltipFadesInAfterItsDelayAndLeavingEarlierShowsNothing) {
    auto renderer = std::make_shared<TextTooltip>();
    UI::setTooltipRenderer(renderer);
    UI::registerTooltip(button, "Replay");
    backend.move(110, 110);
    EXPECT_EQ(renderer->text, "Replay");
    ASSERT_EQ(renderer->box->parent(), root.get());
    EXPECT_EQ(renderer->box->x(), 110);
    // 380 ms round to 11 ticks at 30 a second, and 250 ms to 8. The box is on the root from the
    // start and merely transparent, so alpha is what tells whether the delay has passed.
    wait(380);
    EXPECT_EQ(renderer->box->alpha(), 0);
    wait(250);  // one tick to start, the delay, one tick to chain, the fade
    EXPECT_DOUBLE_EQ(renderer->box->alpha(), 1);
    backend.move(690, 110);  // leaves the button: hidden at once
    EXPECT_EQ(renderer->box->parent(), nullptr);

    // The pointer leaves during the delay, after 300 ms. The second wait leads past the moment the
    // fade would have begun.
    backend.move(110, 110);
    wait(300);
    backend.move(300, 300);
    wait(300);
    EXPECT_EQ(renderer->box->parent(), nullptr);
    EXPECT_EQ(renderer->box->alpha(), 0);  // the fade never ran
}

TEST_F(PopupAndTooltipTest, TooltipsFollowTheirObjectsAndNeedARenderer) {
    UI::registerTooltip(button, "{hint}");
    // Registering needs no renderer. The error comes when the pointer first calls for the tooltip.
    EXPECT_THROW(backend.move(110, 110), errors::NotInitializedError);
    auto renderer = std::make_shared<TextTooltip>();
    UI::setTooltipRenderer(renderer);
    auto bundle = std::make_shared<boltreef::platform::utils::MessageBundle>();
    bundle->setMessages({{"hint", "Next level"}});
    // Registering the same object again replaces its text and brings the bundle that turns {hint}
    // into words. The pointer is then moved away first, so that coming back counts as a new entry.
    UI::registerTooltip(button, "{hint}", bundle);
    backend.move(300, 300);
    backend.move(110, 110);
    EXPECT_EQ(renderer->text, "Next level");
    backend.move(139, 139);
    EXPECT_EQ(renderer->box->getBounds(root.get()).left(), 139);
    // The pointer has not moved, so the tooltip must go because its object left the stage.
    root->removeChild(button);
    EXPECT_FALSE(UI::tooltipManager().isShown());
    UI::unregisterTooltip(button.get());
    EXPECT_FALSE(UI::tooltipManager().isRegistered(button.get()));
    EXPECT_FALSE(button->hasEventListener(boltreef::platform::display::Event::POINTER_OVER));
}

TEST_F(PopupAndTooltipTest, AControlsTooltipIsRegisteredWhileItHasText) {
    auto control = std::make_shared<controls::ControlBase>();
    control->setTooltip("Menu");
    EXPECT_TRUE(UI::tooltipManager().isRegistered(control.get()));
    control->setTooltip("");
    EXPECT_FALSE(UI::tooltipManager().isRegistered(control.get()));
}

/*
 * Tests how the window manager stacks, activates and removes screens, dialogs and floating
 * windows, and how it reports misuse. Screens lie at the bottom of the root, dialogs above them
 * with a dimming frame beneath the topmost, and one window at most is active and receives the
 * keys. The tests drive the UI functions or the headless input, then compare child indices, the
 * active window and the journal of hooks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "gui/GuiFixture.h"
#include "gui/WindowManager.h"
#include "platform/display/KeyEvent.h"

using namespace boltreef::gui;
using boltreef::gui::testing::GuiFixture;
using boltreef::gui::testing::TestDialog;
using boltreef::gui::testing::TestWindow;
namespace KeyCode = boltreef::platform::display::KeyCode;
namespace errors = boltreef::common::errors;

namespace {

class WindowManagerTest : public GuiFixture {
protected:
    std::shared_ptr<TestWindow> window(const std::string& name) { return std::make_shared<TestWindow>(name, journal); }
    std::shared_ptr<TestDialog> dialog(const std::string& name, double width = 200, double height = 100) {
        return std::make_shared<TestDialog>(name, journal, width, height);
    }
    // Asks for the parent first, since an object outside the root has no index there; -1 stands
    // for that case.
    int indexOf(const std::shared_ptr<boltreef::platform::display::DisplayObject>& object) const {
        return object->parent() == root.get() ? root->getChildIndex(object) : -1;
    }
    int dimmerIndex() const { return indexOf(UI::windowManager().dimmingFrame()); }

    std::vector<std::string> journal;
    // Takes the notes of windows whose hooks would otherwise mix with the events a test collects
    // in the journal.
    std::vector<std::string> scratch;
};

}  // namespace

TEST_F(WindowManagerTest, ScreensGoToTheBottomAndReplaceEachOther) {
    auto cover = boltreef::platform::utils::DisplayUtil::createRectSprite();  // stands for the splash
    root->addChild(cover);
    auto first = window("first");
    UI::changeScreen(first);
    auto second = window("second");
    UI::changeScreen(second);
    // The old screen is deactivated and removed before the new one is added, so the two are not on
    // the root together. The new screen goes to index 0, which pushes the cover up to 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"first:add", "first:activate", "first:firstActivate", "first:deactivate",
                                                 "first:remove", "second:add", "second:activate", "second:firstActivate"}));
    EXPECT_EQ(indexOf(second), 0);
    EXPECT_EQ(indexOf(cover), 1);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(UI::currentScreen(), second.get());
}

TEST_F(WindowManagerTest, ChangingTheScreenUnderADialogKeepsTheDialogActive) {
    UI::changeScreen(window("first"));
    auto top = dialog("top");
    UI::showDialog(top);
    auto next = window("next");
    UI::changeScreen(next);
    // The new screen is added beneath the dialog but stays inactive, and its first activation
    // waits until the dialog has gone.
    EXPECT_EQ(UI::activeWindow(), top.get());
    EXPECT_FALSE(next->wasActivated());
    UI::hideDialog();
    EXPECT_EQ(UI::activeWindow(), next.get());
}

TEST_F(WindowManagerTest, TheDimmingFrameLiesDirectlyBeneathTheTopmostDialog) {
    auto screen = window("screen");
    UI::changeScreen(screen);
    EXPECT_EQ(dimmerIndex(), -1);
    auto lower = dialog("lower");
    auto upper = dialog("upper");
    UI::showDialog(lower);
    UI::showDialog(upper);
    // screen, lower, frame, upper
    EXPECT_EQ(indexOf(screen), 0);
    EXPECT_EQ(indexOf(lower), 1);
    EXPECT_EQ(dimmerIndex(), 2);
    EXPECT_EQ(indexOf(upper), 3);
    EXPECT_EQ(UI::windowManager().dimmingFrame()->width(), 700);
    EXPECT_EQ(UI::windowManager().dimmingFrame()->height(), 525);
    EXPECT_EQ(UI::activeWindow(), upper.get());

    upper->closeWindow();  // through its close event
    EXPECT_EQ(upper->parent(), nullptr);
    // The one frame moves down with the topmost dialog: the order is now screen, frame, lower.
    // When the last dialog goes, the frame leaves the root as well.
    EXPECT_EQ(dimmerIndex(), 1);
    EXPECT_EQ(indexOf(lower), 2);
    EXPECT_EQ(UI::activeWindow(), lower.get());

    UI::hideDialog(lower.get());
    EXPECT_EQ(dimmerIndex(), -1);
    EXPECT_EQ(UI::activeWindow(), screen.get());
    EXPECT_FALSE(UI::dialogExists());
}

TEST_F(WindowManagerTest, DialogsAreCentredOrPlacedWhereAsked) {
    struct Case {
        double width, height;
        std::optional<boltreef::platform::display::Point> position;
        double x, y;
    };
    // Centring halves the free space: (700 - 200) / 2 = 250 and (525 - 100) / 2 = 212.5. An 800 by
    // 600 dialog would start at -50 and -37.5 and is held at 0, so its top left corner stays in
    // view. A given position is taken as it is.
    for (const Case& c : {Case{200, 100, std::nullopt, 250, 212.5}, Case{800, 600, std::nullopt, 0, 0},
                          Case{201, 101, std::nullopt, 249.5, 212}, Case{100, 100, boltreef::platform::display::Point{10, 20}, 10, 20}}) {
        auto d = dialog("d", c.width, c.height);
        UI::showDialog(d, c.position);
        EXPECT_EQ(d->x(), c.x) << c.width;
        EXPECT_EQ(d->y(), c.y) << c.height;
        // The window remembers 212.5, while the display object beneath it is placed at 212. The
        // qualified call reaches that second value past the window's own y.
        EXPECT_EQ(d->DisplayObject::y(), static_cast<int>(c.y)) << "shown at whole units";
        UI::hideDialog();
    }
}

TEST_F(WindowManagerTest, KeysReachOnlyTheActiveWindowAndNoneWhileLocked) {
    auto screen = window("screen");
    UI::changeScreen(screen);
    backend.key(KeyCode::SPACE);
    auto top = dialog("top");
    UI::showDialog(top);
    backend.key(KeyCode::R);
    // The lock stops keys and also the mouse on the root, so BACKSPACE ends up in neither list
    // below.
    UI::setLocked(true);
    backend.key(KeyCode::BACKSPACE);
    UI::hideDialog();  // activation is refused while locked
    EXPECT_EQ(UI::activeWindow(), nullptr);
    EXPECT_FALSE(root->mouseChildren());
    UI::setLocked(false);
    EXPECT_TRUE(root->mouseChildren());
    // Hiding the dialog under the lock left no window active, so the screen is activated by hand
    // before ENTER is sent.
    UI::activateWindow(screen.get());
    backend.key(KeyCode::ENTER);
    EXPECT_EQ(screen->keys, (std::vector<int>{KeyCode::SPACE, KeyCode::ENTER}));
    EXPECT_EQ(top->keys, (std::vector<int>{KeyCode::R}));
}

namespace {

// A screen whose key press replaces it: the manager must keep it alive through the call.
class SelfReplacingScreen : public boltreef::gui::controls::WindowBase {
protected:
    void onKeyPress(const boltreef::platform::display::KeyEvent&) override {
        UI::changeScreen(std::make_shared<SelfReplacingScreen>());
        // Writes to a member after the manager has let go of this screen as the current one. If
        // that had been the last reference, the write would hit freed memory.
        replaced = true;  // still a live object here
    }
    bool replaced = false;
};

}  // namespace

TEST_F(WindowManagerTest, AWindowReplacedFromItsOwnKeyHandlerLivesUntilItReturns) {
    UI::changeScreen(std::make_shared<SelfReplacingScreen>());
    // The pointer is compared later but not followed. The new screen is created while the old one
    // still runs its handler, so the two cannot share an address.
    auto* first = UI::currentScreen();
    backend.key(KeyCode::R);
    EXPECT_NE(UI::currentScreen(), first);
}

TEST_F(WindowManagerTest, SubscriptionsMadeThroughAWindowEndWhenItIsDetached) {
    auto screen = window("screen");
    // Kept in a variable so that the event can be asked for this same listener afterwards.
    boltreef::gui::UIEvents::ChangeEvent::Listener0 listener([] {});
    screen->registerEvent(UI::events().screenChanged(), listener);
    screen->registerNativeEvent(backend.stage(), boltreef::platform::display::Event::ENTER_FRAME,
                                boltreef::platform::display::EventListener([](auto&) {}));
    UI::changeScreen(screen);
    EXPECT_EQ(screen->registeredEventCount(), 2u);
    UI::changeScreen(window("next"));
    // The test still holds the screen, so the subscriptions ended through its removal and not
    // through its destruction.
    EXPECT_EQ(screen->registeredEventCount(), 0u);
    EXPECT_FALSE(UI::events().screenChanged().hasListener(listener));
    EXPECT_FALSE(backend.stage().hasEventListener(boltreef::platform::display::Event::ENTER_FRAME));
}

TEST_F(WindowManagerTest, EventsTellWhatWindowCameAndWent) {
    std::vector<std::string>& seen = journal;  // outlives the listeners, which see the tear-down too
    UI::events().windowAdded().addListener([&](UIEvents&, boltreef::gui::controls::WindowBase* const& w) {
        seen.push_back("+" + w->windowName());
    });
    UI::events().windowRemoved().addListener([&](UIEvents&, boltreef::gui::controls::WindowBase* const& w) {
        seen.push_back("-" + w->windowName());
    });
    UI::events().screenChanged().addListener([&] { seen.push_back("screen"); });
    UI::changeScreen(std::make_shared<TestWindow>("a", scratch));
    UI::showDialog(std::make_shared<TestDialog>("b", scratch));
    UI::changeScreen(std::make_shared<TestWindow>("c", scratch));
    UI::hideDialog();
    // Changing the screen under the dialog reports the old one's removal, then the new one's
    // arrival, and the change itself last. The dialog is not touched by it.
    EXPECT_EQ(seen, (std::vector<std::string>{"+a", "screen", "+b", "-a", "+c", "screen", "-b"}));
}

TEST_F(WindowManagerTest, MisuseFailsWithTheFrameworkErrors) {
    EXPECT_THROW(UI::hideDialog(), errors::ItemNotFoundError);
    auto d = dialog("d");
    UI::showDialog(d);
    // The message speaks of a listener although a dialog was shown twice. The exact text is part
    // of what is checked, so rewording it breaks this test.
    try {
        UI::showDialog(d);
        ADD_FAILURE() << "showing a dialog twice";
    } catch (const errors::GameError& error) {
        EXPECT_STREQ(error.what(), "List already contains such listener");
    }
    auto other = dialog("other");
    EXPECT_THROW(UI::hideDialog(other.get()), errors::ItemNotFoundError);
    auto floating = window("floating");
    UI::addWindow(floating);
    EXPECT_THROW(UI::addWindow(floating), errors::ItemAlreadyExistsError);
    try {
        // The temporary window lives to the end of the full expression, so the pointer stays valid
        // during the call.
        UI::removeWindow(window("stranger").get());
        ADD_FAILURE() << "removing a window never added";
    } catch (const errors::GameError& error) {
        EXPECT_STREQ(error.what(), "List doesn't contain such listener");
    }
    EXPECT_THROW(UI::initialize(root, {0, 0, 700, 525}), errors::AlreadyInitializedError);
    // TearDown disposes again after this, so a second dispose must do no harm.
    UI::dispose();
    EXPECT_FALSE(UI::initialized());
    EXPECT_THROW(UI::currentScreen(), errors::NotInitializedError);
    EXPECT_THROW(UI::locked(), errors::NotInitializedError);
}

TEST_F(WindowManagerTest, FloatingWindowsAreFoundByNameAndComeForwardWhenPressed) {
    auto a = window("a");
    auto b = window("b");
    UI::addWindow(a);
    UI::addWindow(b);
    EXPECT_EQ(UI::getWindow("a"), a.get());
    EXPECT_FALSE(UI::hasWindow("c"));
    EXPECT_EQ(indexOf(a), 0);
    backend.click(10, 10);  // both lie at (0, 0); b is on top, so a press there reaches b
    EXPECT_EQ(UI::activeWindow(), b.get());
    // Bringing a window forward changes both the stacking and the active window: a moves from
    // index 0 to 1 and takes over from b.
    UI::bringToFront(a.get());
    EXPECT_EQ(indexOf(a), 1);
    EXPECT_EQ(UI::activeWindow(), a.get());
    // Hiding leaves the windows registered, so they can be shown again, while closing one takes it
    // out of the search by name.
    UI::hideAllWindows();
    EXPECT_FALSE(b->visible());
    UI::showAllWindows();
    EXPECT_TRUE(b->visible());
    b->closeWindow();
    EXPECT_FALSE(UI::hasWindow("b"));
    UI::removeAllWindows();
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(WindowManagerTest, AFloatingWindowIsDraggedInsideTheBounds) {
    auto a = window("a");
    UI::addWindow(a);
    // The window is gripped 20 units from its corner on both axes. Following the pointer to (-200,
    // 40) would put it at (-220, 20), and the left edge is held at 0 while the top follows freely.
    backend.press(20, 20);
    backend.move(-200, 40);
    backend.release(-200, 40);
    EXPECT_EQ(a->getBounds(root.get()).left(), 0);
    EXPECT_EQ(a->getBounds(root.get()).top(), 20);
}

TEST_F(WindowManagerTest, AnUnnamedWindowIsKnownByItsClassName) {
    auto screen = std::make_shared<SelfReplacingScreen>();
    // The name is built from the type with its namespace, so renaming the class or moving it
    // changes the text expected here.
    EXPECT_EQ(screen->windowName(), "(anonymous namespace)::SelfReplacingScreen");
}

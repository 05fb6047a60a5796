/*
 * Places windows in the UI's root container and keeps track of which one is active. The screen,
 * the dialogs and the floating windows each have their own storage, but all pass through attach
 * and detach, which run the window's hooks and send the UI events. Activation goes through
 * activateWindow and deactivateWindow, and key presses follow active_. Hooks can call back into
 * the manager, so the methods hold a shared pointer to the window they work on, and the order in
 * which they update the lists decides what a hook sees.
 */
#include "gui/WindowManager.h"

#include <algorithm>

#include "common/errors/ContractErrors.h"
#include "gui/DefaultStyle.h"
#include "gui/UI.h"
#include "platform/display/Graphics.h"
#include "platform/display/VectorShape.h"
#include "platform/utils/DisplayUtil.h"
#include "platform/utils/StageReference.h"

namespace boltreef::gui {

using controls::WindowBase;
using platform::display::DisplayContainer;

WindowManager::WindowManager(UI& ui) : ManagerBase(ui), dimmer_(std::make_shared<DisplayContainer>()) {
    dimmer_->setName("dimmingFrame");
    // This is the only place that subscribes. A manager built before the stage reference is
    // initialized gets no key presses later either.
    if (platform::utils::StageReference::isInitialized()) {
        platform::utils::KeyboardManager::pressEvent().addListener(keyListener_);
        listensToKeys_ = true;
    }
}

WindowManager::~WindowManager() {
    // The stage reference may have been taken down since construction, so it is tested again
    // before the keyboard manager is used.
    if (listensToKeys_ && platform::utils::StageReference::isInitialized()) {
        auto& keys = platform::utils::KeyboardManager::pressEvent();
        if (keys.hasListener(keyListener_)) keys.removeListener(keyListener_);
    }
    // Windows are shared and can outlive the manager, while the listeners are bound to this, so
    // they must come off here. No hooks run and no events are sent; clear() is the way to take
    // windows down with both.
    for (const WindowPtr& dialog : dialogs_) {
        if (dialog->closeEvent().hasListener(dialogCloseListener_)) dialog->closeEvent().removeListener(dialogCloseListener_);
    }
    for (const WindowPtr& window : windows_) {
        if (window->closeEvent().hasListener(floatingCloseListener_)) window->closeEvent().removeListener(floatingCloseListener_);
        window->removeEventListener(platform::display::Event::POINTER_DOWN, pressListener_);
    }
}

// The screen goes last because hideDialog activates what remains: with dialogs A and B over a
// screen, B's removal activates A, and A's removal activates the screen.
void WindowManager::clear() {
    while (!dialogs_.empty()) hideDialog();
    removeAllWindows();
    removeScreen();
}

// --- attaching ---

void WindowManager::attach(const WindowPtr& window, std::optional<int> index) {
    DisplayContainer& root = *UI::root();
    if (index) {
        root.addChildAt(window, *index);
    } else {
        root.addChild(window);
    }
    // The hook runs with the window already in the root, and listeners of windowAdded run after
    // the hook has finished.
    window->processAdd();
    ui().events().windowAdded().dispatch(window.get());
}

void WindowManager::detach(const WindowPtr& window) {
    window->processRemove();
    // processRemove runs while the window is still in place. The hook may itself have moved the
    // window elsewhere, hence the parent test before the removal.
    if (window->parent() == UI::root().get()) UI::root()->removeChild(window.get());
    ui().events().windowRemoved().dispatch(window.get());
}

// --- activation ---

void WindowManager::activateWindow(WindowBase* window) {
    // The lock blocks activation only. deactivateWindow does not test it, so windows can still be
    // taken down while the UI is locked.
    if (window == nullptr || UI::locked()) return;
    WindowPtr current = active_.lock();
    if (current.get() == window) return;
    if (current) deactivateWindow(current.get());
    // Held for the call: the window's hooks may change the screen.
    WindowPtr next = std::static_pointer_cast<WindowBase>(window->shared_from_this());
    // Set before activate() so that a hook asking for the active window already gets the new one.
    active_ = next;
    next->activate();
}

void WindowManager::deactivateWindow(WindowBase* window) {
    WindowPtr current = active_.lock();
    if (window == nullptr || current.get() != window) return;
    // Cleared before the hook, so during deactivate() no window counts as active. The local shared
    // pointer keeps the window alive for the call.
    active_.reset();
    current->deactivate();
}

void WindowManager::activateNext() {
    // The topmost dialog comes first, then the screen. Floating windows are not considered, and
    // with neither a dialog nor a screen nothing changes.
    if (!dialogs_.empty()) {
        activateWindow(dialogs_.back().get());
    } else if (screen_) {
        activateWindow(screen_.get());
    }
}

void WindowManager::onKeyPress(platform::utils::KeyboardManager&, const platform::display::KeyEvent& event) {
    if (UI::locked()) return;
    // Kept for the call: a key may replace the very window that handles it.
    if (WindowPtr window = active_.lock()) window->processKey(event);
}

// --- screens ---

void WindowManager::changeScreen(WindowPtr screen) {
    if (!screen) throw common::errors::NullPointerError();
    // The parameter is an owning copy, so passing the current screen again works: it is detached
    // here and attached anew below.
    removeScreen();
    screen_ = screen;
    // Index 0 puts the screen beneath the floating windows and dialogs that are already up.
    attach(screen, 0);
    // An open dialog keeps the activation; the new screen receives it from activateNext once the
    // last dialog is hidden.
    if (dialogs_.empty()) activateWindow(screen.get());
    ui().events().screenChanged().dispatch();
}

void WindowManager::removeScreen() {
    if (!screen_) return;
    // The field is emptied before the hooks run, so currentScreen() returns null while the old
    // screen is being deactivated and detached.
    WindowPtr old = std::move(screen_);
    screen_.reset();
    deactivateWindow(old.get());
    detach(old);
}

// --- dialogs ---

void WindowManager::showDialog(WindowPtr dialog, std::optional<platform::display::Point> position) {
    if (!dialog) throw common::errors::NullPointerError();
    dialog->closeEvent().addListener(dialogCloseListener_);
    if (position) {
        dialog->move(position->x, position->y);
    } else {
        const platform::display::Rectangle& bounds = UI::bounds();
        // Centres the dialog by size: a 300 by 200 dialog in an 800 by 600 area goes to 250, 200.
        // One that is 900 wide would give -50, which max raises to 0 so that its left edge stays
        // reachable.
        dialog->move(std::max(0.0, (bounds.width - dialog->width()) / 2), std::max(0.0, (bounds.height - dialog->height()) / 2));
    }
    if (std::find(dialogs_.begin(), dialogs_.end(), dialog) != dialogs_.end()) throw common::errors::ItemAlreadyExistsError();
    // Listed before attach, so the dialog's add hook already finds dialogExists() true.
    dialogs_.push_back(dialog);
    attach(dialog, std::nullopt);
    dimmer_->removeChildren();
    // The 100 by 100 size is only a starting shape; placeDimmer stretches the container to the
    // bounds.
    dimmer_->addChild(platform::utils::DisplayUtil::createRectSprite(100, 100, DefaultStyle::modalColor, DefaultStyle::modalAlpha));
    placeDimmer();
    activateWindow(dialog.get());
}

void WindowManager::hideDialog(WindowBase* dialog) {
    if (dialog == nullptr) {
        if (dialogs_.empty()) throw common::errors::ItemNotFoundError();
        dialog = dialogs_.back().get();
    }
    auto it = std::find_if(dialogs_.begin(), dialogs_.end(), [dialog](const WindowPtr& d) { return d.get() == dialog; });
    if (it == dialogs_.end()) throw common::errors::ItemNotFoundError();
    const WindowPtr kept = *it;  // alive until every step is done
    deactivateWindow(dialog);
    detach(kept);
    // The dialog stays listed while its hooks run, so dialogExists() is still true there. The
    // position is searched anew because a hook that shows or hides another dialog changes the
    // vector and invalidates the earlier iterator.
    dialogs_.erase(std::find(dialogs_.begin(), dialogs_.end(), kept));
    kept->closeEvent().removeListener(dialogCloseListener_);
    // Must follow the erase, since the dimmer is placed by whatever dialog is now last in the
    // list.
    placeDimmer();
    activateNext();
}

void WindowManager::onDialogClose(WindowBase& dialog) { hideDialog(&dialog); }

void WindowManager::placeDimmer() {
    DisplayContainer& root = *UI::root();
    // Taken out first so that it does not shift the index read below. With children screen, A, B
    // the index of B is 2, and inserting there gives screen, A, dimmer, B. Without dialogs the
    // dimmer simply stays out.
    if (dimmer_->parent() != nullptr) dimmer_->parent()->removeChild(dimmer_.get());
    if (dialogs_.empty()) return;
    const platform::display::Rectangle& bounds = UI::bounds();
    root.addChildAt(dimmer_, root.getChildIndex(dialogs_.back().get()));
    dimmer_->setPosition(bounds.x, bounds.y);
    // Scale is put back to 1 before the size is set, so each placement starts from the unstretched
    // shape.
    dimmer_->setScaleX(1);
    dimmer_->setScaleY(1);
    dimmer_->setWidth(bounds.width);
    dimmer_->setHeight(bounds.height);
}

// --- floating windows ---

WindowManager::WindowPtr WindowManager::findFloating(const WindowBase* window) const {
    auto it = std::find_if(windows_.begin(), windows_.end(), [window](const WindowPtr& w) { return w.get() == window; });
    // Returns an owning copy, which lets removeWindow keep the window alive after erasing it from
    // the list.
    return it == windows_.end() ? nullptr : *it;
}

void WindowManager::addWindow(WindowPtr window) {
    if (!window) throw common::errors::NullPointerError();
    if (findFloating(window.get())) throw common::errors::ItemAlreadyExistsError();
    windows_.push_back(window);
    attach(window, std::nullopt);
    // Created after attach, so the hit area is read once the window's add hook has run.
    auto drag = std::make_unique<platform::utils::DragController>(window, window->hitArea());
    drag->setBounds(UI::bounds());
    drags_[window.get()] = std::move(drag);
    window->closeEvent().addListener(floatingCloseListener_);
    window->addEventListener(platform::display::Event::POINTER_DOWN, pressListener_);
}

void WindowManager::removeWindow(WindowBase* window) {
    if (window == nullptr) throw common::errors::NullPointerError();
    window->closeEvent().removeListener(floatingCloseListener_);
    const WindowPtr kept = findFloating(window);
    if (!kept) throw common::errors::ItemNotFoundError();
    // Unlike a dialog, a floating window leaves the list before its hooks run, so getWindow no
    // longer finds it there. Its drag controller is dropped before the hooks as well.
    windows_.erase(std::find(windows_.begin(), windows_.end(), kept));
    window->removeEventListener(platform::display::Event::POINTER_DOWN, pressListener_);
    drags_.erase(window);
    // If the window was active, no other window is activated in its place.
    deactivateWindow(window);
    detach(kept);
}

void WindowManager::onFloatingClose(WindowBase& window) { removeWindow(&window); }

void WindowManager::onFloatingPress(platform::display::Event& event) {
    // The current target is the window the listener was added to, even when the press landed on
    // one of its children.
    auto* window = dynamic_cast<WindowBase*>(event.currentTarget());
    if (window != nullptr) bringToFront(window);
}

void WindowManager::removeAllWindows() {
    // Works on a copy because removeWindow erases from windows_, which would invalidate the loop's
    // iterators.
    const std::vector<WindowPtr> copy = windows_;
    for (const WindowPtr& window : copy) removeWindow(window.get());
}

void WindowManager::hideAllWindows() {
    // Changes visibility only: the windows stay in the root and in the list, and an active one
    // stays active.
    for (const WindowPtr& window : windows_) window->setVisible(false);
}

void WindowManager::showAllWindows() {
    for (const WindowPtr& window : windows_) window->setVisible(true);
}

WindowBase* WindowManager::getWindow(const std::string& name) const {
    // Searches floating windows only, in the order they were added, so the first of two equal
    // names wins. The screen and the dialogs are not looked at.
    for (const WindowPtr& window : windows_) {
        if (window->windowName() == name) return window.get();
    }
    return nullptr;
}

void WindowManager::bringToFront(WindowBase* window) {
    if (window == nullptr) return;
    activateWindow(window);
    DisplayContainer& root = *UI::root();
    // The last index is the top, so with four children the window moves to 3. This happens even
    // when the lock made activateWindow do nothing.
    if (window->parent() == &root) root.setChildIndex(window, root.numChildren() - 1);
}

}  // namespace boltreef::gui

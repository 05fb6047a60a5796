/*
 * Declares the manager that owns the windows on display and decides which of them is active. The
 * screen, the floating windows and the dialogs are held by shared pointers, while the active
 * window is only a weak reference into them. Public calls change these collections and use the
 * private attach and detach to bring the root container into line. Close, press and key listeners
 * lead back into the same paths, so a window that closes itself is removed just as if a caller had
 * removed it.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/events/Callback.h"
#include "gui/ManagerBase.h"
#include "gui/controls/WindowBase.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/Point.h"
#include "platform/utils/DragController.h"
#include "platform/utils/KeyboardManager.h"

namespace boltreef::gui {

// The screen, the floating windows and the dialog stack: where each goes in the root, which one
// is active, and the keys, which only the active window receives.
class WindowManager : public ManagerBase {
public:
    using WindowPtr = std::shared_ptr<controls::WindowBase>;

    // Listens to the keyboard manager's key presses from here on.
    explicit WindowManager(UI& ui);
    // Only unhooks listeners; call clear() beforehand when windows should get their remove hooks.
    ~WindowManager() override;

    void changeScreen(WindowPtr screen);
    void removeScreen();
    controls::WindowBase* currentScreen() const { return screen_.get(); }

    // Without a position the dialog is centred in the UI's bounds.
    void showDialog(WindowPtr dialog, std::optional<platform::display::Point> position);
    void hideDialog(controls::WindowBase* dialog = nullptr);
    bool dialogExists() const { return !dialogs_.empty(); }
    // Ordered from bottom to top. The reference shows the live list, so copy it before hiding
    // dialogs in a loop.
    const std::vector<WindowPtr>& dialogs() const { return dialogs_; }
    // The dimming frame (attached beneath the topmost dialog while there is one).
    const std::shared_ptr<platform::display::DisplayContainer>& dimmingFrame() const { return dimmer_; }

    void addWindow(WindowPtr window);
    void removeWindow(controls::WindowBase* window);
    void removeAllWindows();
    void hideAllWindows();
    void showAllWindows();
    controls::WindowBase* getWindow(const std::string& name) const;
    bool hasWindow(const std::string& name) const { return getWindow(name) != nullptr; }
    void bringToFront(controls::WindowBase* window);

    void activateWindow(controls::WindowBase* window);
    void deactivateWindow(controls::WindowBase* window);
    // The temporary shared pointer ends with this expression, so the result does not keep the
    // window alive.
    controls::WindowBase* activeWindow() const { return active_.lock().get(); }

    // Takes every window down (dialogs topmost first, floating windows, the screen).
    void clear();

private:
    // An empty index puts the window on top of everything in the root.
    void attach(const WindowPtr& window, std::optional<int> index);
    void detach(const WindowPtr& window);
    void placeDimmer();
    void activateNext();
    void onKeyPress(platform::utils::KeyboardManager&, const platform::display::KeyEvent& event);
    void onDialogClose(controls::WindowBase& dialog);
    void onFloatingClose(controls::WindowBase& window);
    void onFloatingPress(platform::display::Event& event);
    WindowPtr findFloating(const controls::WindowBase* window) const;

    WindowPtr screen_;
    // Weak, so being active does not prolong a window's life; once the window is gone, lock()
    // yields null and keys go nowhere.
    std::weak_ptr<controls::WindowBase> active_;
    std::vector<WindowPtr> windows_;
    std::vector<WindowPtr> dialogs_;
    // One entry per floating window, made in addWindow and erased in removeWindow. The raw pointer
    // serves only as a key.
    std::map<const controls::WindowBase*, std::unique_ptr<platform::utils::DragController>> drags_;
    std::shared_ptr<platform::display::DisplayContainer> dimmer_;
    // Remembers whether the constructor subscribed, so the destructor knows whether there is
    // anything to undo.
    bool listensToKeys_ = false;

    // The listeners are kept as members because the same object is needed again to remove them.
    // Each is bound to this, so it must be off its sender before the manager dies.
    platform::utils::KeyboardManager::KeyEventSender::Listener2 keyListener_ =
        platform::utils::KeyboardManager::KeyEventSender::Listener2::bind(this, &WindowManager::onKeyPress);
    controls::WindowBase::CloseEvent::Listener1 dialogCloseListener_ =
        controls::WindowBase::CloseEvent::Listener1::bind(this, &WindowManager::onDialogClose);
    controls::WindowBase::CloseEvent::Listener1 floatingCloseListener_ =
        controls::WindowBase::CloseEvent::Listener1::bind(this, &WindowManager::onFloatingClose);
    platform::display::EventListener pressListener_ =
        platform::display::EventListener::bind(this, &WindowManager::onFloatingPress);
};

}  // namespace boltreef::gui

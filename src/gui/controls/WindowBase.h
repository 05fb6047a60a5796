#pragma once
#include <memory>
#include <string>

#include "common/events/EventManager.h"
#include "common/events/EventSender.h"
#include "gui/controls/ControlBase.h"
#include "platform/display/KeyEvent.h"

namespace boltreef::gui {
class WindowManager;
}

namespace boltreef::gui::controls {

// A screen, a floating window or a dialog. The window manager attaches it (onAdd), activates
// and deactivates it any number of times (onFirstActivate once, at the first activation),
// hands it the keys while it is active (onKeyPress) and detaches it (onRemove). Subscriptions
// made through registerEvent / registerNativeEvent end when the window is detached, and at the
// latest when it is destroyed. A window passes pointer input to its children.
class WindowBase : public ControlBase {
public:
    using CloseEvent = common::events::EventSender<WindowBase>;

    // `name`: what getWindow finds it by; the class name when empty.
    explicit WindowBase(std::string name = {});
    ~WindowBase() override;

    const std::string& windowName() const;
    bool isActive() const { return active_; }
    bool wasActivated() const { return everActivated_; }

    // Sent by closeWindow(); the window manager hides a dialog and removes a floating window on it.
    CloseEvent& closeEvent() { return closeEvent_; }

    template <class Sender, class Handler>
    void registerEvent(Sender& sender, const Handler& handler) {
        events().registerEvent(sender, handler);
    }
    template <class Sender, class Handler>
    void unregisterEvent(Sender& sender, const Handler& handler) {
        events().unregisterEvent(sender, handler);
    }
    template <class Source>
    void registerNativeEvent(Source& source, const std::string& type, const platform::display::EventListener& handler,
                             bool useCapture = false) {
        events().registerNativeEvent(source, type, handler, useCapture);
    }
    template <class Source>
    void unregisterNativeEvent(Source& source, const std::string& type, const platform::display::EventListener& handler,
                               bool useCapture = false) {
        events().unregisterNativeEvent(source, type, handler, useCapture);
    }
    std::size_t registeredEventCount() const { return events_ ? events_->eventCount() : 0; }

    // What a floating window is dragged by (the window itself when none is set); it passes no
    // pointer input to its children.
    const std::shared_ptr<platform::display::DisplayObject>& hitArea() const { return hitArea_; }
    void setHitArea(std::shared_ptr<platform::display::DisplayObject> area);

protected:
    virtual void onAdd() {}
    virtual void onActivate() {}
    virtual void onFirstActivate() {}
    virtual void onKeyPress(const platform::display::KeyEvent& /*event*/) {}
    virtual void onDeactivate() {}
    virtual void onRemove() {}

    // A window passes pointer input to its children exactly when enabled; its opacity stays.
    void applyEnabled() override;

    void closeWindow() { closeEvent_.dispatch(); }

private:
    // Reserved to the window manager.
    friend class boltreef::gui::WindowManager;
    void activate();
    void deactivate();
    void processAdd();
    void processRemove();
    void processKey(const platform::display::KeyEvent& event);

    common::events::EventManager& events();

    mutable std::string name_;
    std::unique_ptr<common::events::EventManager> events_;
    std::shared_ptr<platform::display::DisplayObject> hitArea_;
    bool active_ = false;
    bool everActivated_ = false;
    CloseEvent closeEvent_{*this};
};

}  // namespace boltreef::gui::controls

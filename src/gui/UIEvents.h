#pragma once
#include "common/events/EventSender.h"

namespace boltreef::gui {

namespace controls {
class WindowBase;
}

// What happens to the windows of the UI.
class UIEvents {
public:
    using WindowEvent = common::events::EventSender<UIEvents, controls::WindowBase*>;
    using ChangeEvent = common::events::EventSender<UIEvents>;

    UIEvents() = default;
    UIEvents(const UIEvents&) = delete;
    UIEvents& operator=(const UIEvents&) = delete;

    // Sent with the window once it is attached (after its onAdd) ...
    WindowEvent& windowAdded() { return windowAdded_; }
    // ... and once it is detached (after its onRemove).
    WindowEvent& windowRemoved() { return windowRemoved_; }
    // Sent after a new screen has taken the old one's place.
    ChangeEvent& screenChanged() { return screenChanged_; }

private:
    WindowEvent windowAdded_{*this};
    WindowEvent windowRemoved_{*this};
    ChangeEvent screenChanged_{*this};
};

}  // namespace boltreef::gui

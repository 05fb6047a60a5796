#pragma once
#include <memory>

#include "common/events/EventManager.h"
#include "gui/ManagerBase.h"
#include "platform/FrameTicker.h"
#include "platform/display/DisplayObject.h"

namespace boltreef::gui {

namespace controls {
class ControlBase;
}

// One popup at a time, tied to the control that opened it. It goes away when the pointer
// strays more than AUTO_HIDE_DISTANCE units from it (unless it is over the related control),
// on a press outside both, when the application is deactivated and when the related control
// leaves the stage.
class PopupManager : public ManagerBase, private platform::IFrameListener {
public:
    static constexpr double AUTO_HIDE_DISTANCE = 50;

    explicit PopupManager(UI& ui) : ManagerBase(ui) {}
    ~PopupManager() override;

    // Both are required (NullPointerError).
    void showPopup(std::shared_ptr<controls::ControlBase> popup, std::shared_ptr<platform::display::DisplayObject> related);
    void hidePopup();
    const std::shared_ptr<controls::ControlBase>& popup() const { return popup_; }

    // The checks a frame tick and a press run (public for the window system's tests).
    void checkDistance();

private:
    void onFrame() override { checkDistance(); }
    void onPress(platform::display::Event& event);
    void onHideEvent(platform::display::Event& event);
    void onPopupRemoved(platform::display::Event& event);
    void clearSubscriptions();
    bool pointerNearPopup(const platform::display::Point& stagePoint, double margin) const;
    bool pointerOverRelated(const platform::display::Point& stagePoint) const;

    std::shared_ptr<controls::ControlBase> popup_;
    std::shared_ptr<platform::display::DisplayObject> related_;
    common::events::EventManager subscriptions_;
    bool ticking_ = false;

    platform::display::EventListener pressListener_ = platform::display::EventListener::bind(this, &PopupManager::onPress);
    platform::display::EventListener hideListener_ = platform::display::EventListener::bind(this, &PopupManager::onHideEvent);
    platform::display::EventListener popupRemovedListener_ =
        platform::display::EventListener::bind(this, &PopupManager::onPopupRemoved);
};

}  // namespace boltreef::gui

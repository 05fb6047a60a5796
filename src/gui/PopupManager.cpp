/*
 * Shows one popup on the UI root and closes it when the pointer, the stage or the related control
 * gives cause. showPopup sets the popup, its related control and the subscriptions together, and
 * both ways of closing drop them together, so a set popup_ implies a set related_. Frame ticks and
 * presses share the same two hit tests and differ only in the margin.
 */
#include "gui/PopupManager.h"

#include "common/errors/ContractErrors.h"
#include "gui/UI.h"
#include "gui/controls/ControlBase.h"
#include "platform/Runtime.h"
#include "platform/display/PointerEvent.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::gui {

using platform::display::Event;
using platform::display::Point;
using platform::display::Rectangle;

// The ticker and the bound listeners refer to this manager, so they must let go of it before it is
// destroyed.
PopupManager::~PopupManager() { clearSubscriptions(); }

void PopupManager::showPopup(std::shared_ptr<controls::ControlBase> popup, std::shared_ptr<platform::display::DisplayObject> related) {
    // Checked before the current popup is touched, so a failed call leaves that one open.
    if (!popup || !related) throw common::errors::NullPointerError();
    if (popup_) hidePopup();
    popup_ = std::move(popup);
    related_ = std::move(related);
    platform::display::DisplayContainer& root = *UI::root();
    root.addChild(popup_);
    platform::utils::DisplayUtil::claimBounds(popup_.get(), UI::bounds());

    platform::display::Stage& stage = UI::stage();
    subscriptions_.registerNativeEvent(stage, Event::DEACTIVATE, hideListener_);
    subscriptions_.registerNativeEvent(stage, Event::POINTER_DOWN, pressListener_, true);
    subscriptions_.registerNativeEvent(*related_, Event::REMOVED_FROM_STAGE, hideListener_);
    subscriptions_.registerNativeEvent(*popup_, Event::REMOVED_FROM_STAGE, popupRemovedListener_);
    // Without a runtime there are no ticks, and the distance is checked only when checkDistance is
    // called directly.
    if (platform::Runtime::isInstalled()) {
        platform::Runtime::instance().frames().addListener(*this);
        ticking_ = true;
    }
}

void PopupManager::hidePopup() {
    if (!popup_) return;
    // Unsubscribing comes before detaching, or the popup's own removal event would come back into
    // onPopupRemoved. The local pointer keeps the popup alive until it is detached, and a nested
    // hidePopup finds popup_ empty and returns.
    clearSubscriptions();
    const std::shared_ptr<controls::ControlBase> popup = std::move(popup_);
    popup_.reset();
    related_.reset();
    platform::utils::DisplayUtil::detachFromDisplay(popup.get());
}

void PopupManager::clearSubscriptions() {
    subscriptions_.clearEvents();
    if (ticking_ && platform::Runtime::isInstalled()) {
        platform::FrameTicker& frames = platform::Runtime::instance().frames();
        if (frames.hasListener(*this)) frames.removeListener(*this);
    }
    ticking_ = false;
}

// Compares in the popup's own coordinates, so the margin is in its units. With bounds from 0 to
// 200 and a margin of 50, local x from -50 to 250 counts as near, both ends included.
bool PopupManager::pointerNearPopup(const Point& stagePoint, double margin) const {
    Rectangle bounds = popup_->getBounds(popup_.get());
    const Point local = popup_->globalToLocal(stagePoint);
    return local.x >= bounds.x - margin && local.x <= bounds.x + bounds.width + margin && local.y >= bounds.y - margin &&
           local.y <= bounds.y + bounds.height + margin;
}

bool PopupManager::pointerOverRelated(const Point& stagePoint) const {
    Rectangle bounds = related_->getBounds(related_.get());
    const Point local = related_->globalToLocal(stagePoint);
    return bounds.contains(local.x, local.y);
}

void PopupManager::checkDistance() {
    if (!popup_) return;
    const Point pointer = UI::stage().pointerPosition();
    if (!pointerNearPopup(pointer, AUTO_HIDE_DISTANCE) && !pointerOverRelated(pointer)) hidePopup();
}

void PopupManager::onPress(Event& event) {
    if (!popup_) return;
    auto& pointer = static_cast<platform::display::PointerEvent&>(event);
    const Point at{pointer.stageX(), pointer.stageY()};
    // Margin 0: a press just outside the popup closes it, although the pointer resting there would
    // not.
    if (!pointerNearPopup(at, 0) && !pointerOverRelated(at)) hidePopup();
}

void PopupManager::onHideEvent(Event&) { hidePopup(); }

void PopupManager::onPopupRemoved(Event& event) {
    // Handles a popup taken off the stage by other code. An event with another target is ignored;
    // for the popup itself only the state is cleared, since it is already leaving.
    if (event.target() != popup_.get()) return;
    clearSubscriptions();
    popup_.reset();
    related_.reset();
}

}  // namespace boltreef::gui

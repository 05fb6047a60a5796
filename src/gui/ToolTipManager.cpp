/*
 * Shows one shared tooltip for whichever registered object the pointer is over. Registration
 * attaches three listeners and stores the message under the object's address with a weak pointer,
 * so being registered does not keep an object alive. Entering an object sets the text and puts the
 * renderer's content on the UI root, moves reposition it, and leaving the object or its removal
 * from the stage hides it. content_ and shown_ are set and cleared as a pair around that cycle.
 */
#include "gui/ToolTipManager.h"

#include "common/errors/ContractErrors.h"
#include "gui/UI.h"
#include "motion/Tween.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::gui {

using platform::display::DisplayObject;
using platform::display::Event;

ToolTipManager::~ToolTipManager() {
    hide();
    // Objects can outlive the manager, so those still alive must lose the listeners.
    for (auto& [key, entry] : targets_) {
        if (auto object = entry.object.lock()) listen(*object, false);
    }
}

void ToolTipManager::listen(DisplayObject& object, bool on) {
    if (on) {
        object.addEventListener(Event::POINTER_OVER, overListener_);
        object.addEventListener(Event::POINTER_OUT, outListener_);
        object.addEventListener(Event::REMOVED_FROM_STAGE, outListener_);
    } else {
        object.removeEventListener(Event::POINTER_OVER, overListener_);
        object.removeEventListener(Event::POINTER_OUT, outListener_);
        object.removeEventListener(Event::REMOVED_FROM_STAGE, outListener_);
    }
}

void ToolTipManager::forgetExpired() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        it = it->second.object.expired() ? targets_.erase(it) : std::next(it);
    }
}

void ToolTipManager::registerObject(const std::shared_ptr<DisplayObject>& object, const std::string& message,
                                    std::shared_ptr<platform::utils::MessageBundle> bundle) {
    if (!object) throw common::errors::NullPointerError();
    // Registering again replaces the old message without doubling listeners. It also drops a stale
    // entry left by a dead object at the same address.
    unregisterObject(object.get());
    forgetExpired();
    listen(*object, true);
    targets_[object.get()] = Entry{object, TargetData{message, std::move(bundle)}};
}

void ToolTipManager::unregisterObject(const DisplayObject* object) {
    auto it = targets_.find(object);
    if (it == targets_.end()) return;
    if (auto live = it->second.object.lock()) listen(*live, false);
    targets_.erase(it);
    // Hides whatever tooltip is up, even one belonging to another object; an unknown object
    // returns earlier and hides nothing.
    hide();
}

bool ToolTipManager::isRegistered(const DisplayObject* object) const {
    auto it = targets_.find(object);
    return it != targets_.end() && !it->second.object.expired();
}

void ToolTipManager::onOver(Event& event) {
    // The current target is the object the listener was added to, which is the key in the map,
    // even if the pointer is over something inside it.
    auto it = targets_.find(event.currentTarget());
    if (it == targets_.end()) return;
    const std::shared_ptr<ITooltip>& renderer = UI::tooltipRenderer();
    if (!renderer) throw common::errors::NotInitializedError("UI.tooltipRenderer has not been set.");
    const TargetData& data = it->second.data;
    renderer->setText(data.bundle ? data.bundle->getLocalizedText(data.message) : data.message);
    // If the tooltip is already up, only its text and position change; the fade does not start
    // again.
    if (!shown_) {
        content_ = renderer->content();
        if (!content_) throw common::errors::NullPointerError();
        UI::root()->addChild(content_);
        UI::stage().addEventListener(Event::POINTER_MOVE, moveListener_);
        shown_ = true;
        content_->setAlpha(0);
        // The content is on the root from the start but at opacity 0, and stays unseen through the
        // SHOW_DELAY step before it rises to 1.
        motion::tween(content_, SHOW_DELAY).guardedBy(alive_).tween(SHOW_DURATION).to("alpha", 1);
    }
    updatePosition();
}

void ToolTipManager::onOut(Event&) { hide(); }

void ToolTipManager::onMove(Event&) {
    updatePosition();
    UI::stage().invalidate();
}

void ToolTipManager::updatePosition() {
    if (!content_) return;
    // The pointer is given in stage coordinates, but the content is a child of the root and is
    // placed in the root's.
    const platform::display::Point at = UI::root()->globalToLocal(UI::stage().pointerPosition());
    content_->setPosition(at.x, at.y);
    platform::utils::DisplayUtil::claimBounds(content_.get(), UI::bounds());
}

void ToolTipManager::hide() {
    if (!content_) return;
    // The renderer supplies the same content object each time, so a fade left running would
    // disturb the next showing.
    motion::TweenManager::instance().removeTweensOf(content_);
    if (shown_) {
        platform::utils::DisplayUtil::detachFromDisplay(content_.get());
        // The destructor also comes through here, possibly when the UI is no longer initialized,
        // so the stage is asked for only if it is.
        if (UI::initialized()) UI::stage().removeEventListener(Event::POINTER_MOVE, moveListener_);
    }
    shown_ = false;
    content_.reset();
}

}  // namespace boltreef::gui

/*
 * Gives controls their size, position, enabled look, localization, tooltip and loading clip, and
 * delays their layout to the next frame. A size change calls invalidate, which marks the control
 * and puts it in a shared queue; on the frame tick the queue calls validate on each waiting
 * control, and that runs applyLayout once however many changes came before. During a pass, or
 * without a runtime, layout happens at once. The queue holds raw pointers, so a control removes
 * itself on destruction.
 */
#include "gui/controls/ControlBase.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/errors/ContractErrors.h"
#include "gui/UI.h"
#include "platform/Runtime.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::gui::controls {

using platform::display::DisplayContainer;
using platform::display::DisplayObject;
using platform::display::Event;

namespace {

// The controls waiting for their layout, in the order they asked. The queue listens to the
// frame tick only while it holds controls.
class ValidationQueue : public platform::IFrameListener {
public:
    static ValidationQueue& instance() {
        static ValidationQueue queue;
        return queue;
    }

    bool running() const { return running_; }

    // Does not look for duplicates; the caller's queued_ flag keeps a control from being added
    // twice.
    void add(ControlBase* control) {
        controls_.push_back(control);
        if (!platform::Runtime::isInstalled()) return;
        platform::FrameTicker& frames = platform::Runtime::instance().frames();
        if (!frames.hasListener(*this)) frames.addListener(*this);
    }

    void remove(ControlBase* control) {
        auto it = std::find(controls_.begin(), controls_.end(), control);
        // The slot is nulled rather than erased, because a pass may be walking the list by index
        // when a control is destroyed.
        if (it != controls_.end()) *it = nullptr;
    }

    void onFrame() override { runPass(); }

    void runPass() {
        // The next add subscribes again, so frames without waiting controls cost nothing.
        stopListening();
        running_ = true;
        // Controls queued during the pass are validated at once (see invalidate), so the list only shrinks.
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            if (ControlBase* control = controls_[i]) {
                // Emptied before the call, so the queue no longer refers to the control while its
                // layout code runs.
                controls_[i] = nullptr;
                control->validate();
            }
        }
        controls_.clear();
        running_ = false;
    }

    std::size_t liveCount() const {
        return static_cast<std::size_t>(std::count_if(controls_.begin(), controls_.end(),
                                                      [](const ControlBase* control) { return control != nullptr; }));
    }

private:
    void stopListening() {
        if (!platform::Runtime::isInstalled()) return;
        platform::FrameTicker& frames = platform::Runtime::instance().frames();
        if (frames.hasListener(*this)) frames.removeListener(*this);
    }

    std::vector<ControlBase*> controls_;
    bool running_ = false;
};

}  // namespace

ControlBase::ControlBase() {
    // Pointer input is off at first, for the control and its children; a control that wants it has
    // to switch it on.
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(Event::ADDED_TO_STAGE, addedListener_);
    addEventListener(Event::REMOVED_FROM_STAGE, removedListener_);
}

ControlBase::~ControlBase() {
    // The queue would otherwise call validate on a destroyed object in its next pass.
    if (queued_) ValidationQueue::instance().remove(this);
    listenToBundle(false);
}

void ControlBase::move(double x, double y) {
    x_ = x;
    y_ = y;
    setDisplayedPosition();
}

void ControlBase::setDisplayedPosition() { DisplayObject::setPosition(std::trunc(x_), std::trunc(y_)); }

void ControlBase::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    // Queues a layout even when the size is unchanged; setWidth and setHeight filter out equal
    // values first.
    invalidate();
}

// NATURAL_SIZE marks a dimension that was not set, in which case the measured size of the content
// is returned.
double ControlBase::width() const { return width_ == NATURAL_SIZE ? DisplayObject::width() : width_; }
double ControlBase::height() const { return height_ == NATURAL_SIZE ? DisplayObject::height() : height_; }

void ControlBase::setWidth(double value) {
    // Compares with the stored value, not the measured one, so setting a natural-sized control to
    // its present width still fixes that width.
    if (value != width_) setSize(value, height_);
}

void ControlBase::setHeight(double value) {
    if (value != height_) setSize(width_, value);
}

void ControlBase::setPlacement(const DisplayObject& placed) {
    move(placed.x(), placed.y());
    setSize(placed.width(), placed.height());
}

void ControlBase::wrapContent(const std::shared_ptr<DisplayContainer>& container) {
    if (!container) throw common::errors::NullPointerError();
    if (container->numChildren() == 0) throw common::errors::GameError("Target is already wrapped");
    // The control takes the container's name as well as its children, so a lookup by name in the
    // parent finds the control instead. The loop below keeps taking child 0 and relies on addChild
    // to remove it from the container.
    setName(container->name());
    while (container->numChildren() > 0) addChild(container->getChildAt(0));
    replaceTarget(container);
}

void ControlBase::wrapTarget(const std::shared_ptr<DisplayObject>& target) {
    if (!target) throw common::errors::NullPointerError();
    setName(target->name());
    // Has to come before addChildAt, since it reads the target's position and parent, and both
    // change once the target becomes a child of this control.
    replaceTarget(target);
    addChildAt(target, 0);
    // The control now stands where the target stood, so the target's own offset must be zero or it
    // would count twice.
    target->setPosition(0, 0);
}

void ControlBase::replaceTarget(const std::shared_ptr<DisplayObject>& target) {
    move(target->x(), target->y());
    DisplayContainer* parent = target->parent();
    // A target without a parent passes on its position only.
    if (parent == nullptr) return;
    const int index = parent->getChildIndex(target.get());
    // Needs a shared_ptr that already owns the control, so wrapping a target that has a parent
    // cannot be done from a constructor.
    const std::shared_ptr<DisplayObject> self = shared_from_this();
    parent->removeChildAt(index);
    // Inserting at the old index keeps the stacking order among the siblings.
    parent->addChildAt(self, index);
}

void ControlBase::setData(Data value) {
    if (value == data_) return;
    data_ = std::move(value);
    applyData();
}

void ControlBase::setEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    applyEnabled();
}

void ControlBase::setDisabledAlpha(double value) {
    disabledAlpha_ = value;
    // Applied at once, so a control that is already disabled changes its look right away; an
    // enabled one stays at alpha 1.
    applyEnabled();
}

void ControlBase::applyEnabled() { setAlpha(enabled_ ? 1 : disabledAlpha_); }

void ControlBase::setBundle(std::shared_ptr<platform::utils::MessageBundle> bundle) {
    if (bundle == bundle_) return;
    // Read before listenToBundle(false) clears the flag. That call must also come before the
    // assignment, because it removes the listener from whichever bundle bundle_ holds.
    const bool listening = listensToBundle_;
    listenToBundle(false);
    bundle_ = std::move(bundle);
    // The stage test covers a control that was already on stage without a bundle and so had
    // nothing to listen to.
    if (listening || stage() != nullptr) listenToBundle(true);
    applyLocalization();
}

void ControlBase::listenToBundle(bool listen) {
    if (listen == listensToBundle_) return;
    // The flag stays false without a bundle, so listensToBundle_ implies that bundle_ is set and
    // the removal below can use it unchecked.
    if (listen && !bundle_) return;
    if (listen) {
        bundle_->changeEvent().addListener(bundleListener_);
    } else {
        bundle_->changeEvent().removeListener(bundleListener_);
    }
    listensToBundle_ = listen;
}

void ControlBase::onBundleChange() { applyLocalization(); }

void ControlBase::onAddedToStage(Event& event) {
    // Ignores events whose target is another object, such as a child; only the control's own
    // arrival counts.
    if (event.target() == this) listenToBundle(true);
}

void ControlBase::onRemovedFromStage(Event& event) {
    if (event.target() == this) listenToBundle(false);
}

void ControlBase::setTooltip(std::optional<std::string> text) {
    // An empty text means no tooltip, so it takes the same path as nullopt and unregisters the
    // control.
    if (text && text->empty()) text.reset();
    if (text == tooltip_) return;
    tooltip_ = std::move(text);
    if (!UI::initialized()) return;
    if (tooltip_) {
        UI::registerTooltip(shared_from_this(), *tooltip_, bundle_);
    } else {
        UI::unregisterTooltip(this);
    }
}

void ControlBase::showLoading() {
    if (loadingClip_) return;
    if (!loaderViewClass) throw common::errors::NotInitializedError("ControlBase.loaderViewClass has not been set.");
    loadingClip_ = loaderViewClass();
    // The factory may return null. Throwing here leaves loadingClip_ empty, so showLoading can be
    // called again.
    if (!loadingClip_) throw common::errors::NullPointerError();
    addChild(loadingClip_);
    centreLoading();
}

void ControlBase::hideLoading() {
    if (!loadingClip_) return;
    if (auto clip = std::dynamic_pointer_cast<DisplayContainer>(loadingClip_)) {
        // Clips inside are stopped before the view is detached, since other owners may keep it
        // alive afterwards.
        platform::utils::DisplayUtil::stopAllClips(clip.get());
    }
    platform::utils::DisplayUtil::detachFromDisplay(loadingClip_.get());
    loadingClip_.reset();
}

void ControlBase::centreLoading() {
    if (!loadingClip_) return;
    platform::display::Rectangle bounds = platform::utils::DisplayUtil::boundsInParent(*loadingClip_);
    // Subtracting bounds.x makes up for content that does not start at the clip's origin. For a
    // control 200 wide and a clip 40 wide drawn around its origin at x 0, bounds.x is -20 and the
    // new x is 0 + 80 + 20 = 100, so the clip covers 80 to 120. Running it again gives 100 + 80 -
    // 80 = 100.
    loadingClip_->setX(loadingClip_->x() + (width() - bounds.width) / 2 - bounds.x);
    loadingClip_->setY(loadingClip_->y() + (height() - bounds.height) / 2 - bounds.y);
}

void ControlBase::invalidate() {
    invalidated_ = true;
    ValidationQueue& queue = ValidationQueue::instance();
    if (queue.running()) {
        // A control still waiting in the running pass is laid out here; when its slot comes up,
        // validate finds the flag cleared and returns.
        validate();
        return;
    }
    if (queued_) return;
    queued_ = true;
    queue.add(this);
    // Without a runtime there is no frame to wait for.
    if (!platform::Runtime::isInstalled()) validateQueued();
}

void ControlBase::validate() {
    queued_ = false;
    if (!invalidated_) return;
    // Cleared before the layout so that changes made by applyLayout count as new ones. During a
    // pass such a change runs validate again immediately, so an override that resizes its own
    // control must settle on a stable size.
    invalidated_ = false;
    applyLayout();
}

// Runs the entire queue, not just one control.
void ControlBase::validateQueued() { ValidationQueue::instance().runPass(); }

std::size_t ControlBase::queuedCount() { return ValidationQueue::instance().liveCount(); }

// The base layout only recentres the loading clip; an override that leaves this call out has to
// place the clip itself.
void ControlBase::applyLayout() { centreLoading(); }

std::shared_ptr<DisplayContainer> ControlBase::getSprite(const std::string& name) const {
    // Null both when no child has the name and when the child is of another type, so callers must
    // check the result.
    return std::dynamic_pointer_cast<DisplayContainer>(getChildByName(name));
}

std::shared_ptr<platform::display::TextField> ControlBase::getField(const std::string& name) const {
    return std::dynamic_pointer_cast<platform::display::TextField>(getChildByName(name));
}

void ControlBase::disableMouseFor(std::initializer_list<DisplayObject*> objects) {
    for (DisplayObject* object : objects) {
        if (object == nullptr) continue;
        object->setMouseEnabled(false);
        // Switching off the object alone would leave a container's children open to the pointer.
        // Null entries are skipped, so results of a failed lookup can be passed in.
        if (auto* container = dynamic_cast<DisplayContainer*>(object)) container->setMouseChildren(false);
    }
}

}  // namespace boltreef::gui::controls

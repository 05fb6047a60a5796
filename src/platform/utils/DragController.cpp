/*
 * Turns pointer events into moves of the content. A press records the start position and the
 * pointer's offset from it, then adds listeners to the stage, so the drag goes on when the pointer
 * leaves the hit area. Moves change the position and set a flag, which the frame tick turns into
 * one drag event. Release, a direct stop and leaving the stage share one ending path, which
 * removes the stage listeners before reporting the finish.
 */
#include "platform/utils/DragController.h"

#include "common/errors/ContractErrors.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PointerEvent.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::platform::utils {

using display::Event;
using display::EventListener;
using display::Point;

namespace {

// How far to move [low, high] to bring it inside [min, max], near edge first.
double pushInside(double low, double high, double min, double max) {
    if (low < min) return min - low;
    if (high > max) return max - high;
    return 0;
}

}  // namespace

DragController::DragController(std::shared_ptr<display::DisplayObject> content,
                               std::shared_ptr<display::DisplayObject> hitArea)
    : content_(std::move(content)), hitArea_(hitArea ? std::move(hitArea) : content_) {
    // Must come before hitArea_ is used, since with no hit area given it is a copy of content_ and
    // would be null too.
    if (!content_) throw common::errors::NullPointerError();
    hitArea_->addEventListener(Event::POINTER_DOWN, EventListener::bind(this, &DragController::onPointerDown));
}

// The listeners are bound to this object, so they must go before it does. A drag still running
// ends here without a finish event.
DragController::~DragController() {
    hitArea_->removeEventListener(Event::POINTER_DOWN, EventListener::bind(this, &DragController::onPointerDown));
    removeStageListeners();
}

Point DragController::toParent(double stageX, double stageY) const {
    if (const display::DisplayContainer* parent = content_->parent()) return parent->globalToLocal({stageX, stageY});
    return {stageX, stageY};
}

void DragController::onPointerDown(Event& event) {
    auto* pointer = dynamic_cast<display::PointerEvent*>(&event);
    // A second press during a drag is ignored; otherwise it would overwrite the start position
    // that undo needs.
    if (!enabled_ || active_ || !pointer) return;
    display::Stage* stage = content_->stage();
    if (!stage) return;
    startPosition_ = {content_->x(), content_->y()};
    // Keeps the grabbed point under the pointer: content at (10, 10) pressed at (15, 12) gives (5,
    // 2), so a move to (25, 12) puts it at (20, 10).
    offset_ = toParent(pointer->stageX(), pointer->stageY()) - startPosition_;
    positionChanged_ = false;
    // Remembered separately because the content may have left the stage by the time the listeners
    // are removed.
    stage_ = stage->weak_from_this();
    stage->addEventListener(Event::POINTER_UP, EventListener::bind(this, &DragController::onPointerUp));
    stage->addEventListener(Event::POINTER_MOVE, EventListener::bind(this, &DragController::onPointerMove));
    stage->addEventListener(Event::ENTER_FRAME, EventListener::bind(this, &DragController::onEnterFrame));
    // Set before the dispatch so that a start listener can already call stopDrag.
    active_ = true;
    startEvent_.dispatch();
}

void DragController::onPointerMove(Event& event) {
    auto* pointer = dynamic_cast<display::PointerEvent*>(&event);
    if (!active_ || !pointer) return;
    const Point before{content_->x(), content_->y()};
    const Point wanted = toParent(pointer->stageX(), pointer->stageY()) - offset_;
    Point next{lockHorizontal_ ? before.x : wanted.x, lockVertical_ ? before.y : wanted.y};
    if (bounds_) {
        // Where the content's bounds would be at `next`, pushed inside the limits.
        const display::Rectangle now = DisplayUtil::boundsInParent(*content_);
        // The bounds' edge need not be at the content's position, so it is moved by the same step
        // as the position.
        const double left = now.left() + next.x - before.x;
        const double top = now.top() + next.y - before.y;
        if (!lockHorizontal_) next.x += pushInside(left, left + now.width, bounds_->left(), bounds_->right());
        if (!lockVertical_) next.y += pushInside(top, top + now.height, bounds_->top(), bounds_->bottom());
    }
    if (next == before) return;
    content_->setPosition(next.x, next.y);
    positionChanged_ = true;
    if (display::Stage* stage = content_->stage()) stage->invalidate();
}

void DragController::onPointerUp(Event&) { stopDrag(); }

void DragController::onEnterFrame(Event&) {
    if (!active_) return;
    if (!content_->stage()) {
        stopDrag();
        return;
    }
    if (!positionChanged_) return;
    // Cleared before the dispatch, so a move made by a listener is kept for the next tick.
    positionChanged_ = false;
    dragEvent_.dispatch();
}

void DragController::stopDrag() {
    if (!active_) return;
    removeStageListeners();
    active_ = false;
    // Sent once the drag is inactive, so a listener calling stopDrag again does nothing. A move
    // since the last tick gets no drag event of its own.
    finishEvent_.dispatch();
}

// Does not end a running drag: the next pointer move places the content by the pointer again.
void DragController::undo() { content_->setPosition(startPosition_.x, startPosition_.y); }

void DragController::removeStageListeners() {
    std::shared_ptr<display::DisplayObject> stage = stage_.lock();
    // Forgetting the stage makes a repeated call harmless, while the locked pointer keeps it alive
    // for the removals.
    stage_.reset();
    if (!stage) return;
    stage->removeEventListener(Event::POINTER_UP, EventListener::bind(this, &DragController::onPointerUp));
    stage->removeEventListener(Event::POINTER_MOVE, EventListener::bind(this, &DragController::onPointerMove));
    stage->removeEventListener(Event::ENTER_FRAME, EventListener::bind(this, &DragController::onEnterFrame));
}

}  // namespace boltreef::platform::utils

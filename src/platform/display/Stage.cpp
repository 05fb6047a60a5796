/*
 * Root of the display tree: turns pointer and key input into events, moves the animated clips on
 * by a tick and draws the tree into a bitmap. Pointer input is hit-tested first, then the object
 * under the pointer is updated, and only then is the event itself sent. The objects last hovered
 * and pressed are held weakly, so the stage does not keep removed ones alive. Drawing skips the
 * background fill when the first thing drawn would hide it anyway.
 */
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <typeinfo>

#include "platform/display/AnimatedClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

Stage::Stage() { setName("stage"); }

void Stage::setRenderScale(double scale) {
    // Clamping alone would let NaN through, so any scale that is not finite becomes 1 first.
    renderScale_ = std::clamp(std::isfinite(scale) ? scale : 1.0, 0.125, MAX_RENDER_SCALE);
}

double Stage::renderScaleForWidth(int pixelWidth) {
    return std::clamp(static_cast<double>(pixelWidth) / WIDTH, 0.125, MAX_RENDER_SCALE);
}

DisplayObject::Hit Stage::findPointerTarget(const Point& point) {
    Hit hit = DisplayContainer::findPointerTarget(point);
    // A point that no child claims belongs to the stage itself, so a hit always has a target.
    if (!hit.target) hit.target = this;
    hit.hit = true;
    return hit;
}

DisplayObject* Stage::pointerTargetAt(double x, double y) { return findPointerTarget({x, y}).target; }

std::shared_ptr<DisplayObject> Stage::retain(DisplayObject* object) {
    if (!object) return nullptr;
    // Gives null for an object that no shared_ptr owns; the pointer methods then send it no event.
    return object->weak_from_this().lock();
}

void Stage::dispatchPointer(const char* type, DisplayObject* target, double x, double y, int pointerId) {
    if (!target) return;
    // A handler may remove the target from the tree, so this reference keeps it alive until the
    // dispatch is over.
    std::shared_ptr<DisplayObject> keep = retain(target);
    Point local = target->globalToLocal({x, y});
    PointerEvent event(type, x, y, local.x, local.y, true, pointerId);
    target->dispatchEvent(event);
}

void Stage::updateOver(DisplayObject* target, double x, double y, int pointerId) {
    std::shared_ptr<DisplayObject> old = overTarget_.lock();
    if (old.get() == target) return;
    // The old object hears that the pointer left before the new one hears that it came. An old
    // object already destroyed locks to null and is skipped.
    if (old) dispatchPointer(Event::POINTER_OUT, old.get(), x, y, pointerId);
    overTarget_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    if (target) dispatchPointer(Event::POINTER_OVER, target, x, y, pointerId);
}

void Stage::pointerDown(double x, double y, int pointerId) {
    pointer_ = {x, y};
    std::shared_ptr<DisplayObject> target = retain(pointerTargetAt(x, y));
    updateOver(target.get(), x, y, pointerId);
    downTarget_ = target ? target->weak_from_this() : std::weak_ptr<DisplayObject>();
    dispatchPointer(Event::POINTER_DOWN, target.get(), x, y, pointerId);
}

void Stage::pointerMove(double x, double y, int pointerId) {
    pointer_ = {x, y};
    std::shared_ptr<DisplayObject> target = retain(pointerTargetAt(x, y));
    updateOver(target.get(), x, y, pointerId);
    dispatchPointer(Event::POINTER_MOVE, target.get(), x, y, pointerId);
}

void Stage::pointerUp(double x, double y, int pointerId) {
    pointer_ = {x, y};
    std::shared_ptr<DisplayObject> target = retain(pointerTargetAt(x, y));
    updateOver(target.get(), x, y, pointerId);
    dispatchPointer(Event::POINTER_UP, target.get(), x, y, pointerId);
    std::shared_ptr<DisplayObject> pressed = downTarget_.lock();
    // Cleared before the click is sent, so one press gives at most one click. Pressing on one
    // object and releasing over another gives none.
    downTarget_.reset();
    if (pressed && pressed == target) dispatchPointer(Event::CLICK, target.get(), x, y, pointerId);
}

void Stage::pointerLeave() {
    std::shared_ptr<DisplayObject> old = overTarget_.lock();
    // Forgotten before the event goes out, which carries the last known position as leaving brings
    // none. The pressed object stays remembered.
    overTarget_.reset();
    if (old) dispatchPointer(Event::POINTER_OUT, old.get(), pointer_.x, pointer_.y, 0);
}

void Stage::keyDown(int keyCode) {
    KeyEvent event(Event::KEY_DOWN, keyCode);
    dispatchEvent(event);
}

void Stage::keyUp(int keyCode) {
    KeyEvent event(Event::KEY_UP, keyCode);
    dispatchEvent(event);
}

void Stage::setActive(bool active) {
    if (active == active_) return;
    // Stored first, so handlers of the event already find the new state.
    active_ = active;
    Event event(active ? Event::ACTIVATE : Event::DEACTIVATE);
    dispatchEvent(event);
}

void Stage::advanceFrame() {
    // Clips placed by this tick's frame changes start moving on the next tick.
    // The lists are kept between ticks so a tick allocates nothing once warmed up.
    std::vector<std::shared_ptr<AnimatedClip>>& clips = tickClips_;
    std::vector<const DisplayContainer*>& pending = tickPending_;
    clips.clear();
    // The whole tree is walked before any clip advances, because a clip's frame change can alter
    // the child lists being iterated. The raw container pointers hold for the same reason: nothing
    // in the walk changes the tree.
    pending.assign(1, this);
    while (!pending.empty()) {
        const DisplayContainer* container = pending.back();
        pending.pop_back();
        for (const auto& child : container->children()) {
            if (child->isAnimatedClip()) clips.push_back(std::static_pointer_cast<AnimatedClip>(child));
            if (auto* c = child->asContainer(); c && c->numChildren() > 0) {
                pending.push_back(c);
            }
        }
    }
    for (auto& clip : clips) {
        // Still on this stage: an earlier clip's frame may have taken it away.
        if (clip->isPlaying() && clip->root() == this) clip->advanceTimeline();
    }
    // Drops the references before ENTER_FRAME handlers run but keeps the capacity. Those handlers
    // run after all the collected clips have had their turn.
    clips.clear();
    Event enterFrame(Event::ENTER_FRAME);
    dispatchEvent(enterFrame);
}

namespace {

// What the first object that draws anything on a stage picture does with it.
enum class FirstDrawn { Nothing, CoversTarget, Other };

// Drawn as it is, without a group, layer or kept picture in between.
bool drawnPlainly(const DisplayObject& object) {
    return object.alpha() >= 1 && object.colorTransform().isIdentity() && object.filters().empty() && !object.mask() &&
           !object.cacheAsBitmap();
}

bool wholePixelShift(const Matrix& m) {
    // The comparison is exact on purpose: a scale off by rounding counts as no match, which costs
    // only a background fill.
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

// Follows the renderer's order (renderChild's matrices, Bitmap's placement) down to the first
// object with pixels. An opaque bitmap placed on whole pixels at the target's scale is copied
// row by row, so when it reaches over the whole target nothing before it shows.
FirstDrawn firstDrawn(const DisplayObject& object, const Matrix& parentDevice, const BitmapData& target) {
    if (!object.visible() || object.isMask()) return FirstDrawn::Nothing;
    const Matrix device = Matrix::product(object.matrix(), parentDevice);
    const bool plain = drawnPlainly(object);
    // The exact type is required, since a subclass might draw something else; it falls through to
    // the bounds test below.
    if (typeid(object) == typeid(Bitmap)) {
        const BitmapData* data = static_cast<const Bitmap&>(object).bitmapData().get();
        if (data == nullptr) return FirstDrawn::Nothing;
        if (!plain || data->transparent()) return FirstDrawn::Other;
        // Goes from the bitmap's own pixels to the target's: data at pixel scale 2 is halved here
        // and doubled again by a target at scale 2, leaving the factor 1 that wholePixelShift
        // needs.
        const double inv = 1.0 / data->pixelScale();
        const Matrix m = Matrix::product(Matrix{inv, 0, 0, inv, 0, 0}, device);
        // On a target 1600 pixels wide, a bitmap of 1700 at x -50 reaches 1650 and covers it; at x
        // -150 it ends at 1550 and does not.
        const bool covers = wholePixelShift(m) && m.tx <= 0 && m.ty <= 0 && m.tx + data->pixelWidth() >= target.pixelWidth() &&
                            m.ty + data->pixelHeight() >= target.pixelHeight();
        return covers ? FirstDrawn::CoversTarget : FirstDrawn::Other;
    }
    if (plain && typeid(object) == typeid(DisplayContainer)) {
        for (const auto& child : static_cast<const DisplayContainer&>(object).children()) {
            const FirstDrawn found = firstDrawn(*child, device, target);
            if (found != FirstDrawn::Nothing) return found;
        }
        return FirstDrawn::Nothing;
    }
    // Anything else may draw wherever its bounds reach (a hit area has none).
    std::optional<Rectangle> bounds;
    // Other is the cautious answer, as it makes the caller fill the background. Nothing lets the
    // search move on to the next object.
    object.collectBounds(device, bounds);
    return bounds ? FirstDrawn::Other : FirstDrawn::Nothing;
}

}  // namespace

bool Stage::coveredByOpaqueBackground(const BitmapData& target) const {
    const Matrix device{target.pixelScale(), 0, 0, target.pixelScale(), 0, 0};
    for (const auto& child : children()) {
        const FirstDrawn found = firstDrawn(*child, device, target);
        // The first child that draws decides; what comes later cannot vouch for the pixels beneath
        // it. With nothing drawn at all the answer is false, so the background is filled.
        if (found != FirstDrawn::Nothing) return found == FirstDrawn::CoversTarget;
    }
    return false;
}

void Stage::renderTo(BitmapData& target) const {
    // Without the fill, pixels left from the target's earlier use would show wherever no object
    // draws.
    if (!coveredByOpaqueBackground(target)) target.fillRect(target.rect(), 0xFF000000 | backgroundColor_);
    Renderer renderer(target.surface(), target.pixelScale());
    Matrix device{target.pixelScale(), 0, 0, target.pixelScale(), 0, 0};
    // Children are drawn directly, so the stage's own transform and effects play no part, just as
    // in the coverage test, which must use the same matrix.
    for (const auto& child : children()) renderer.renderChild(*child, device);
    target.markDirty();
}

std::shared_ptr<BitmapData> Stage::capture(double scale) const {
    // A scale of zero, below zero or NaN falls back to the stage's render scale.
    auto picture = std::make_shared<BitmapData>(WIDTH, HEIGHT, false, 0xFF000000 | backgroundColor_,
                                                scale > 0 ? scale : renderScale_);
    renderTo(*picture);
    return picture;
}

}  // namespace boltreef::platform::display

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

#include "platform/display/AnimatedClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/KeyEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

Stage::Stage() { setName("stage"); }

void Stage::setRenderScale(double scale) {
    renderScale_ = std::clamp(std::isfinite(scale) ? scale : 1.0, 0.125, MAX_RENDER_SCALE);
}

double Stage::renderScaleForWidth(int pixelWidth) {
    return std::clamp(static_cast<double>(pixelWidth) / WIDTH, 0.125, MAX_RENDER_SCALE);
}

DisplayObject::Hit Stage::findPointerTarget(const Point& point) {
    Hit hit = DisplayContainer::findPointerTarget(point);
    if (!hit.target) hit.target = this;
    hit.hit = true;
    return hit;
}

DisplayObject* Stage::pointerTargetAt(double x, double y) { return findPointerTarget({x, y}).target; }

std::shared_ptr<DisplayObject> Stage::retain(DisplayObject* object) {
    if (!object) return nullptr;
    return object->weak_from_this().lock();
}

void Stage::dispatchPointer(const char* type, DisplayObject* target, double x, double y, int pointerId) {
    if (!target) return;
    std::shared_ptr<DisplayObject> keep = retain(target);
    Point local = target->globalToLocal({x, y});
    PointerEvent event(type, x, y, local.x, local.y, true, pointerId);
    target->dispatchEvent(event);
}

void Stage::updateOver(DisplayObject* target, double x, double y, int pointerId) {
    std::shared_ptr<DisplayObject> old = overTarget_.lock();
    if (old.get() == target) return;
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
    downTarget_.reset();
    if (pressed && pressed == target) dispatchPointer(Event::CLICK, target.get(), x, y, pointerId);
}

void Stage::pointerLeave() {
    std::shared_ptr<DisplayObject> old = overTarget_.lock();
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
    pending.assign(1, this);
    while (!pending.empty()) {
        const DisplayContainer* container = pending.back();
        pending.pop_back();
        for (const auto& child : container->children()) {
            if (auto clip = std::dynamic_pointer_cast<AnimatedClip>(child)) clips.push_back(std::move(clip));
            if (auto* c = dynamic_cast<const DisplayContainer*>(child.get()); c && c->numChildren() > 0) {
                pending.push_back(c);
            }
        }
    }
    for (auto& clip : clips) {
        if (clip->isPlaying() && clip->stage() == this) clip->advanceTimeline();
    }
    clips.clear();
    Event enterFrame(Event::ENTER_FRAME);
    dispatchEvent(enterFrame);
}

bool Stage::coveredByOpaqueBackground() const {
    if (children().empty()) return false;
    auto* bitmap = dynamic_cast<const Bitmap*>(children().front().get());
    if (!bitmap || !bitmap->bitmapData() || bitmap->bitmapData()->transparent() || !bitmap->visible()) return false;
    const BitmapData& data = *bitmap->bitmapData();
    return bitmap->alpha() >= 1 && bitmap->colorTransform().isIdentity() && bitmap->filters().empty() &&
           !bitmap->mask() && bitmap->matrix() == Matrix{} && data.width() >= WIDTH && data.height() >= HEIGHT;
}

void Stage::renderTo(BitmapData& target) const {
    // A level's opaque full-stage background hides the stage colour: no need to paint it first.
    bool covered = coveredByOpaqueBackground() &&
                   static_cast<const Bitmap&>(*children().front()).bitmapData()->pixelScale() == target.pixelScale();
    if (!covered) target.fillRect(target.rect(), 0xFF000000 | backgroundColor_);
    Renderer renderer(target.surface(), target.pixelScale());
    Matrix device{target.pixelScale(), 0, 0, target.pixelScale(), 0, 0};
    for (const auto& child : children()) renderer.renderChild(*child, device);
    target.markDirty();
}

std::shared_ptr<BitmapData> Stage::capture(double scale) const {
    auto picture = std::make_shared<BitmapData>(WIDTH, HEIGHT, false, 0xFF000000 | backgroundColor_,
                                                scale > 0 ? scale : renderScale_);
    renderTo(*picture);
    return picture;
}

}  // namespace boltreef::platform::display

/*
 * Runs a small state machine from pointer events and shows the picture that fits its state. The
 * constructor binds onPointer to the button's own events, onPointer sets the state, and bounds,
 * drawing and digest all follow from currentPicture. Hit testing ignores the state and uses the
 * hit area, so the clickable region stays put while the pictures change.
 */
#include "platform/display/Button.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

Button::Button(std::shared_ptr<DisplayObject> upState, std::shared_ptr<DisplayObject> overState,
               std::shared_ptr<DisplayObject> downState, std::shared_ptr<DisplayObject> hitTestState)
    : up_(std::move(upState)), over_(std::move(overState)), down_(std::move(downState)), hit_(std::move(hitTestState)) {
    EventListener listener = EventListener::bind(this, &Button::onPointer);
    for (const char* type : {Event::POINTER_OVER, Event::POINTER_OUT, Event::POINTER_DOWN, Event::POINTER_UP}) {
        addEventListener(type, listener);
    }
}

void Button::setEnabled(bool value) {
    enabled_ = value;
    // Only the state is reset: onPointer goes on tracking the pointer while disabled, so the first
    // event after enabling picks the right picture.
    if (!value) state_ = State::Up;
}

void Button::onPointer(Event& event) {
    if (event.target() != this) return;
    const std::string& type = event.type();
    if (type == Event::POINTER_OVER) pointerOver_ = true;
    // A press dragged off the button may be released anywhere, unseen here: leaving ends it, so the button
    // never comes back showing its down picture with nothing held.
    if (type == Event::POINTER_OUT) pointerOver_ = pressed_ = false;
    if (type == Event::POINTER_DOWN) pressed_ = true;
    if (type == Event::POINTER_UP) pressed_ = false;
    if (!enabled_) {
        state_ = State::Up;
        return;
    }
    // Pressed alone is not enough for Down, the pointer must be over the button as well.
    state_ = pressed_ && pointerOver_ ? State::Down : pointerOver_ ? State::Over : State::Up;
}

const DisplayObject* Button::currentPicture() const {
    // A missing over picture falls back to up, a missing down picture to over and then up. The
    // result is null when the up picture is needed and absent.
    const std::shared_ptr<DisplayObject>* pick = &up_;
    if (state_ == State::Over && over_) pick = &over_;
    if (state_ == State::Down) pick = down_ ? &down_ : over_ ? &over_ : &up_;
    return pick->get();
}

std::optional<Rectangle> Button::contentBounds() const {
    const DisplayObject* picture = currentPicture();
    if (!picture) return std::nullopt;
    std::optional<Rectangle> b;
    picture->collectBounds(picture->matrix(), b);
    return b;
}

void Button::collectBounds(const Matrix& toSpace, std::optional<Rectangle>& bounds) const {
    if (const DisplayObject* picture = currentPicture()) {
        // The picture has no parent to supply its placement, so its own matrix is put in front of
        // the target space here.
        picture->collectBounds(Matrix::product(picture->matrix(), toSpace), bounds);
    }
}

void Button::renderContent(Renderer& renderer, const Matrix& device) const {
    if (const DisplayObject* picture = currentPicture()) {
        // Saving and restoring keeps changes the picture makes to the cairo state away from
        // whatever is drawn next.
        cairo_save(renderer.cairo());
        renderer.renderChild(*picture, device);
        cairo_restore(renderer.cairo());
    }
}

std::uint64_t Button::bodyDigest() const {
    const DisplayObject* picture = currentPicture();
    return picture != nullptr ? picture->pictureDigest() : 0;
}

bool Button::hitTestContent(const Point& local, bool) const {
    const DisplayObject* area = hit_ ? hit_.get() : up_.get();
    if (!area || !area->matrix().invertible()) return false;
    // The hit picture is not in the tree: test it in the button's own coordinates.
    std::optional<Rectangle> b;
    area->collectBounds(area->matrix(), b);
    // The bounding box turns away most misses before the walk through the shapes.
    if (!b || !b->contains(local)) return false;
    // For a hit picture moved to x = 10, a point at 15 in the button becomes 5 in the picture.
    Point inArea = area->matrix().inverted().transformPoint(local);
    if (area->hitTestContent(inArea, true)) return true;
    struct Walk {
        static bool hit(const DisplayObject& object, const Point& p) {
            if (object.hitTestContent(p, true)) return true;
            if (auto* c = dynamic_cast<const DisplayContainer*>(&object)) {
                for (const auto& child : c->children()) {
                    // A matrix without an inverse cannot map the point into the child, so such a
                    // child is passed over, as masks are.
                    if (child->isMask() || !child->matrix().invertible()) continue;
                    if (hit(*child, child->matrix().inverted().transformPoint(p))) return true;
                }
            }
            return false;
        }
    };
    return Walk::hit(*area, inArea);
}

}  // namespace boltreef::platform::display

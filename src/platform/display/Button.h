/*
 * Declares a display object that shows one of several pictures, chosen by a state that pointer
 * events and the enabled flag drive. It shares ownership of its pictures but is not their parent,
 * so the overrides below forward bounds, drawing, digest and hit tests to them by hand. The
 * setters merely replace a pointer, and the next query uses the new picture.
 */
#pragma once
#include <memory>

#include "platform/display/DisplayObject.h"

namespace boltreef::platform::display {

// A pointer target with up, over and down pictures and a hit area (the up picture
// when none is given). The pictures are not children of the button.
class Button : public DisplayObject {
public:
    enum class State { Up, Over, Down };

    Button(std::shared_ptr<DisplayObject> upState = nullptr, std::shared_ptr<DisplayObject> overState = nullptr,
           std::shared_ptr<DisplayObject> downState = nullptr, std::shared_ptr<DisplayObject> hitTestState = nullptr);

    // The state pictures may be null; callers must check before using one.
    const std::shared_ptr<DisplayObject>& upState() const { return up_; }
    const std::shared_ptr<DisplayObject>& overState() const { return over_; }
    const std::shared_ptr<DisplayObject>& downState() const { return down_; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return hit_; }
    void setUpState(std::shared_ptr<DisplayObject> value) { up_ = std::move(value); }
    void setOverState(std::shared_ptr<DisplayObject> value) { over_ = std::move(value); }
    void setDownState(std::shared_ptr<DisplayObject> value) { down_ = std::move(value); }
    void setHitTestState(std::shared_ptr<DisplayObject> value) { hit_ = std::move(value); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    State state() const { return state_; }
    // The picture shown now (falls back to the up picture).
    const DisplayObject* currentPicture() const;

    std::optional<Rectangle> contentBounds() const override;
    void collectBounds(const Matrix& toSpace, std::optional<Rectangle>& bounds) const override;
    void renderContent(Renderer& renderer, const Matrix& device) const override;
    std::uint64_t bodyDigest() const override;
    bool hitTestContent(const Point& local, bool shapeFlag) const override;
    // Stays true while disabled: turning the button off changes its picture, not this answer.
    bool isInteractive() const override { return true; }

private:
    void onPointer(Event& event);

    std::shared_ptr<DisplayObject> up_;
    std::shared_ptr<DisplayObject> over_;
    std::shared_ptr<DisplayObject> down_;
    std::shared_ptr<DisplayObject> hit_;
    bool enabled_ = true;
    // These two flags follow the pointer even while the button is disabled; state_ is worked out
    // from them and enabled_.
    bool pointerOver_ = false;
    bool pressed_ = false;
    State state_ = State::Up;
};

}  // namespace boltreef::platform::display

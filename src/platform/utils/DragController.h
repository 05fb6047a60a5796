#pragma once
#include <memory>
#include <optional>

#include "common/events/EventSender.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"

namespace boltreef::platform::utils {

// Drags a display object with the pointer. A press on the hit area (the content
// itself by default) starts a drag; pointer moves on the stage move the content on
// its unlocked axes, kept inside `bounds` (parent coordinates) when set; the stage's
// frame tick reports a changed position through dragEvent at most once per tick;
// the pointer's release, or the content leaving the stage, ends the drag.
class DragController {
public:
    using DragEvent = common::events::EventSender<DragController>;

    // A null content: NullPointerError. The hit area must be able to take pointer
    // presses (a container or a button: a lone shape never is the target).
    explicit DragController(std::shared_ptr<display::DisplayObject> content,
                            std::shared_ptr<display::DisplayObject> hitArea = nullptr);
    ~DragController();
    DragController(const DragController&) = delete;
    DragController& operator=(const DragController&) = delete;

    const std::shared_ptr<display::DisplayObject>& content() const { return content_; }
    const std::shared_ptr<display::DisplayObject>& hitArea() const { return hitArea_; }

    bool enabled() const { return enabled_; }
    DragController& setEnabled(bool value) {
        enabled_ = value;
        return *this;
    }
    bool lockHorizontal() const { return lockHorizontal_; }
    DragController& setLockHorizontal(bool value) {
        lockHorizontal_ = value;
        return *this;
    }
    bool lockVertical() const { return lockVertical_; }
    DragController& setLockVertical(bool value) {
        lockVertical_ = value;
        return *this;
    }
    const std::optional<display::Rectangle>& bounds() const { return bounds_; }
    DragController& setBounds(std::optional<display::Rectangle> value) {
        bounds_ = value;
        return *this;
    }

    bool isActive() const { return active_; }
    // The content's position when the current (or last) drag started, parent coordinates.
    display::Point startPosition() const { return startPosition_; }
    // Puts the content back where the drag started.
    void undo();
    // Ends a running drag as a release would.
    void stopDrag();

    DragEvent& startEvent() { return startEvent_; }
    DragEvent& finishEvent() { return finishEvent_; }
    DragEvent& dragEvent() { return dragEvent_; }

private:
    void onPointerDown(display::Event& event);
    void onPointerMove(display::Event& event);
    void onPointerUp(display::Event& event);
    void onEnterFrame(display::Event& event);
    void removeStageListeners();
    // The stage point in the content's parent coordinates.
    display::Point toParent(double stageX, double stageY) const;

    std::shared_ptr<display::DisplayObject> content_;
    std::shared_ptr<display::DisplayObject> hitArea_;
    bool enabled_ = true;
    bool lockHorizontal_ = false;
    bool lockVertical_ = false;
    std::optional<display::Rectangle> bounds_;
    display::Point startPosition_;
    display::Point offset_;
    bool positionChanged_ = false;
    bool active_ = false;
    std::weak_ptr<display::DisplayObject> stage_;  // the stage listened to during a drag
    DragEvent startEvent_{*this};
    DragEvent finishEvent_{*this};
    DragEvent dragEvent_{*this};
};

}  // namespace boltreef::platform::utils

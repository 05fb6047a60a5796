#pragma once
#include <string>

namespace boltreef::platform::display {

class DisplayObject;

enum class EventPhase { None, Capturing, AtTarget, Bubbling };

// An event travelling through the display tree: capture from the root down to
// the target's parent, the target itself, then (when it bubbles) back up.
class Event {
public:
    static constexpr const char* POINTER_DOWN = "pointerDown";
    static constexpr const char* POINTER_UP = "pointerUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* POINTER_OVER = "pointerOver";
    static constexpr const char* POINTER_OUT = "pointerOut";
    static constexpr const char* POINTER_MOVE = "pointerMove";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";

    explicit Event(std::string type, bool bubbles = false) : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return currentTarget_; }
    EventPhase eventPhase() const { return phase_; }

    // No further objects receive the event; the rest of the current one's listeners still run.
    void stopPropagation() { propagationStopped_ = true; }
    // Not even the current object's remaining listeners run.
    void stopImmediatePropagation() {
        propagationStopped_ = true;
        immediateStopped_ = true;
    }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediateStopped_; }

private:
    friend class DisplayObject;
    std::string type_;
    bool bubbles_;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
};

}  // namespace boltreef::platform::display

#pragma once
#include "platform/display/Event.h"

namespace boltreef::platform::display {

// Mouse or touch input. Stage coordinates are logical stage units; local ones are
// in the target's coordinates.
class PointerEvent : public Event {
public:
    PointerEvent(std::string type, double stageX, double stageY, double localX = 0, double localY = 0,
                 bool bubbles = true, int pointerId = 0)
        : Event(std::move(type), bubbles), stageX_(stageX), stageY_(stageY), localX_(localX), localY_(localY),
          pointerId_(pointerId) {}

    double stageX() const { return stageX_; }
    double stageY() const { return stageY_; }
    double localX() const { return localX_; }
    double localY() const { return localY_; }
    void setLocal(double x, double y) {
        localX_ = x;
        localY_ = y;
    }
    // 0 for the mouse, a touch's finger index + 1 otherwise.
    int pointerId() const { return pointerId_; }

private:
    double stageX_;
    double stageY_;
    double localX_;
    double localY_;
    int pointerId_;
};

}  // namespace boltreef::platform::display

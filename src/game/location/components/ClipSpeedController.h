#pragma once
#include "common/events/EventSender.h"

namespace boltreef::engine::rendering {
class IClipRenderer;
}

namespace boltreef::game::location::components {

// Drives a clip at a fractional number of frames per update, looping: a fish swimming slower or
// faster than one frame per tick.
class ClipSpeedController {
public:
    using LoopEvent = common::events::EventSender<ClipSpeedController>;

    // No clip: NullPointerError.
    explicit ClipSpeedController(engine::rendering::IClipRenderer* clip);
    ClipSpeedController(const ClipSpeedController&) = delete;
    ClipSpeedController& operator=(const ClipSpeedController&) = delete;

    // Moves on by `speed` frames, shows the frame reached and holds it; past the last frame it
    // wraps (to frame 2 or later: frame 1 shows only before the first wrap) and sends loopEvent.
    void updateFrame(double speed);
    // Sets the pointer without showing anything.
    void goto1(int frame);

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    double framePointer() const { return pointer_; }
    LoopEvent& loopEvent() { return loopEvent_; }
    engine::rendering::IClipRenderer& clip() const { return *clip_; }

private:
    engine::rendering::IClipRenderer* clip_;
    double pointer_;
    int currentFrame_;
    int totalFrames_;
    LoopEvent loopEvent_{*this};
};

}  // namespace boltreef::game::location::components

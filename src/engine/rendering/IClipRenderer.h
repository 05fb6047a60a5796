#pragma once
#include "common/events/EventSender.h"

namespace boltreef::engine::rendering {

// Frame-by-frame playback of a renderer's picture, driven by the frame loop.
// Frames count from 1.
class IClipRenderer {
public:
    using PlayCompleteEvent = common::events::EventSender<IClipRenderer>;

    virtual ~IClipRenderer() = default;

    // Loops, one frame forward per tick.
    virtual void play() = 0;
    // Plays one frame per tick towards `frame` (clamped to 1 .. totalFrames) and
    // completes in the tick that finds the picture there.
    virtual void playTo(int frame) = 0;
    virtual void playForward() = 0;
    virtual void playReverse() = 0;
    virtual void stop() = 0;
    virtual void nextFrame() = 0;
    virtual void prevFrame() = 0;
    virtual int totalFrames() const = 0;
    virtual int currentFrame() const = 0;
    // Clamped to 1 .. totalFrames; always stops playing.
    virtual void setCurrentFrame(int frame) = 0;
    virtual PlayCompleteEvent& playCompleteEvent() = 0;
};

}  // namespace boltreef::engine::rendering

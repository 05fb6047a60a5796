#pragma once
#include <cstddef>
#include <vector>

#include "platform/IFrameListener.h"

namespace boltreef::platform {

// The display's frame tick, 30 per second in the game. The backend calls
// `dispatchFrame` once per displayed frame; listeners added during a dispatch
// are first called on the next one, listeners removed during it are skipped.
class FrameTicker {
public:
    static constexpr int DEFAULT_FRAME_RATE = 30;  // frames per second

    void addListener(IFrameListener& listener);
    void removeListener(IFrameListener& listener);
    bool hasListener(const IFrameListener& listener) const;
    std::size_t listenerCount() const;

    void dispatchFrame();
    // Frames dispatched so far.
    unsigned long frameCount() const { return frameCount_; }

    int frameRate() const { return frameRate_; }
    void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }

private:
    std::vector<IFrameListener*> listeners_;  // nullptr marks a removal during dispatch
    int dispatchDepth_ = 0;
    bool hasHoles_ = false;
    unsigned long frameCount_ = 0;
    int frameRate_ = DEFAULT_FRAME_RATE;
};

}  // namespace boltreef::platform

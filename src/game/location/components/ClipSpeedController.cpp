/*
 * Keeps a fractional frame pointer beside a clip and shows its whole part, so a speed below 1
 * holds a frame over several updates.
 */
#include "game/location/components/ClipSpeedController.h"

#include <cmath>

#include "common/errors/ContractErrors.h"
#include "engine/rendering/IClipRenderer.h"

namespace boltreef::game::location::components {

namespace {
// clip_ is the first member initialized, so a null clip throws here before the constructor reads
// its frames.
engine::rendering::IClipRenderer* checked(engine::rendering::IClipRenderer* clip) {
    if (clip == nullptr) throw common::errors::NullPointerError("");
    return clip;
}
}  // namespace

ClipSpeedController::ClipSpeedController(engine::rendering::IClipRenderer* clip)
    : clip_(checked(clip)), pointer_(clip->currentFrame()), currentFrame_(clip->currentFrame()), totalFrames_(clip->totalFrames()) {}

void ClipSpeedController::updateFrame(double speed) {
    pointer_ += speed;
    currentFrame_ = static_cast<int>(std::floor(pointer_));
    bool looped = false;
    if (currentFrame_ > totalFrames_) {
        // With 10 frames, a pointer of 11.5 becomes 2.5 and frame 2 shows.
        pointer_ = pointer_ - totalFrames_ + 1;
        currentFrame_ = static_cast<int>(std::floor(pointer_));
        looped = true;
    }
    clip_->setCurrentFrame(currentFrame_);
    // Sent last, so a listener finds the pointer wrapped and the clip on its new frame.
    if (looped) loopEvent_.dispatch();
}

void ClipSpeedController::goto1(int frame) {
    pointer_ = frame;
    currentFrame_ = frame;
}

}  // namespace boltreef::game::location::components

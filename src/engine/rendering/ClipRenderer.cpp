#include "engine/rendering/ClipRenderer.h"

#include <algorithm>

#include "common/errors/ContractErrors.h"
#include "common/geometry/MathUtil.h"

namespace boltreef::engine::rendering {

ClipRenderer::ClipRenderer(std::shared_ptr<platform::display::DisplayContainer> sprite)
    : SpriteRenderer(std::move(sprite)) {
    // Made with the renderer: a clip made ahead of its moment starts playing without allocating.
    prepareFrameListener(playStepListener());
}

int ClipRenderer::lastFrame() const { return std::max(1, totalFrames()); }

void ClipRenderer::play() { startPlaying(Mode::Loop); }

void ClipRenderer::playTo(int frame) {
    endFrame_ = std::clamp(frame, 1, lastFrame());
    startPlaying(Mode::ToFrame);
}

void ClipRenderer::startPlaying(Mode mode) {
    mode_ = mode;
    if (playing_) return;  // already ticking: only the handler changes
    addFrameListener(playStepListener());
    playing_ = true;
}

void ClipRenderer::stop() {
    if (!playing_) return;
    playing_ = false;
    removeProcessor(playStepListener());
}

const ClipRenderer::Callback& ClipRenderer::playStepListener() { return bindOnce(playStepListener_, &ClipRenderer::playStep); }

void ClipRenderer::playStep() {
    if (mode_ == Mode::Loop) {
        nextFrame();
        return;
    }
    if (currentFrame_ == endFrame_) {
        stop();
        playCompleteEvent_.dispatch();
        return;
    }
    currentFrame_ += currentFrame_ < endFrame_ ? 1 : -1;
    showFrame(currentFrame_);
}

void ClipRenderer::nextFrame() {
    currentFrame_ = currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1;
    showFrame(currentFrame_);
}

void ClipRenderer::prevFrame() {
    currentFrame_ = currentFrame_ <= 1 ? lastFrame() : currentFrame_ - 1;
    showFrame(currentFrame_);
}

void ClipRenderer::setCurrentFrame(int frame) {
    const int clamped = std::clamp(frame, 1, lastFrame());
    if (clamped != currentFrame_) {
        currentFrame_ = clamped;
        showFrame(currentFrame_);
    }
    stop();
}

ClipRenderer& ClipRenderer::gotoRandomFrame() {
    setCurrentFrame(common::geometry::MathUtil::randomInt(1, lastFrame()));
    return *this;
}

ClipRenderer& ClipRenderer::onPlayComplete(const PlayCompleteEvent::Listener0& listener) {
    playCompleteEvent_.addListener(listener);
    return *this;
}

ClipRenderer& ClipRenderer::onPlayComplete(const PlayCompleteEvent::Listener1& listener) {
    playCompleteEvent_.addListener(listener);
    return *this;
}

ClipRenderer& ClipRenderer::removeOnComplete() {
    removesOnComplete_ = true;
    listenToRemoveSelf();
    return *this;
}

void ClipRenderer::listenToRemoveSelf() {
    // The sender is our own, so there is nothing to unsubscribe; the bound method goes quiet at
    // disposal, even when an earlier listener of the same completion disposes or frees us.
    const PlayCompleteEvent::Listener0 listener = bind(&ClipRenderer::removeSelfOnComplete);
    if (!playCompleteEvent_.hasListener(listener)) playCompleteEvent_.addListener(listener);
}

void ClipRenderer::removeSelfOnComplete() {
    if (parent() != nullptr) removeSelf();
}

void ClipRenderer::showFrame(int) { throw common::errors::NotImplementedError(); }

void ClipRenderer::onInitialize() {
    SpriteRenderer::onInitialize();
    prepareFrameListener(playStepListener());  // a new lifetime after a disposal needs its own
    // Initialized again after a disposal, which silenced the listener of the earlier life.
    if (removesOnComplete_) listenToRemoveSelf();
}

void ClipRenderer::onDispose() {
    playing_ = false;  // the frame listener ends with the component
    SpriteRenderer::onDispose();
}

}  // namespace boltreef::engine::rendering

/*
 * Shows one frame of a shared list at a time by swapping the data and offset of a single bitmap
 * inside the renderer's container. The base class decides which frame is due and calls showFrame,
 * which blanks the bitmap when the list has no such frame.
 */
#include "engine/rendering/BitmapClipRenderer.h"

#include <cmath>

#include "engine/cache/ClipPrerenderer.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::engine::rendering {

BitmapClipRenderer::BitmapClipRenderer(std::shared_ptr<const cache::BitmapFrameList> frames)
    : ClipRenderer(std::make_shared<platform::display::DisplayContainer>()),
      frames_(std::move(frames)),
      bitmap_(std::make_shared<platform::display::Bitmap>()) {
    sprite()->addChild(bitmap_);
    if (totalFrames() > 0) showFrame(1);
}

std::shared_ptr<BitmapClipRenderer> BitmapClipRenderer::captureClip(std::shared_ptr<platform::display::DisplayObject> clip) {
    const double x = clip->x(), y = clip->y();
    cache::ClipPrerenderer prerenderer(std::move(clip));
    auto renderer = std::make_shared<BitmapClipRenderer>(prerenderer.renderAllFrames());
    // The container takes the clip's place because showFrame overwrites the bitmap's own position
    // with each frame's offset.
    renderer->content()->setPosition(std::trunc(x), std::trunc(y));
    return renderer;
}

void BitmapClipRenderer::setFrames(std::shared_ptr<const cache::BitmapFrameList> frames) {
    frames_ = std::move(frames);
    setCurrentFrame(1);
    // setCurrentFrame draws nothing when frame 1 is already current, which would leave the old
    // list's picture up.
    showFrame(1);
}

void BitmapClipRenderer::setSmoothing(bool value) {
    smoothing_ = value;
    bitmap_->setSmoothing(value);
}

void BitmapClipRenderer::showFrame(int frame) {
    const cache::BitmapFrame* entry = nullptr;
    // Frames count from 1 and the list from 0: frame 3 is entry 2.
    if (frames_ && frame >= 1 && frame <= static_cast<int>(frames_->size())) entry = (*frames_)[frame - 1].get();
    if (!entry || !entry->data) {
        bitmap_->setBitmapData(nullptr);
        return;
    }
    bitmap_->setBitmapData(entry->data);
    bitmap_->setPosition(entry->x, entry->y);
    bitmap_->setSmoothing(smoothing_);
}

}  // namespace boltreef::engine::rendering

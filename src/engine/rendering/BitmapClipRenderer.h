#pragma once
#include <memory>

#include "engine/cache/BitmapFrame.h"
#include "engine/rendering/ClipRenderer.h"
#include "platform/display/Bitmap.h"

namespace boltreef::engine::rendering {

// Plays a list of prerendered frames by switching the one bitmap it shows. A list
// taken from the bitmap cache before it is filled is empty (nothing shows) and
// grows as the cache fills.
class BitmapClipRenderer : public ClipRenderer {
public:
    explicit BitmapClipRenderer(std::shared_ptr<const cache::BitmapFrameList> frames = nullptr);

    std::string_view className() const override { return "BitmapClipRenderer"; }

    // All frames of `clip`, rendered now into a new list; the renderer's picture sits at
    // the clip's x and y (whole units, toward zero).
    static std::shared_ptr<BitmapClipRenderer> captureClip(std::shared_ptr<platform::display::DisplayObject> clip);

    const std::shared_ptr<const cache::BitmapFrameList>& frames() const { return frames_; }
    // Goes to frame 1 (which stops playing) and shows it.
    void setFrames(std::shared_ptr<const cache::BitmapFrameList> frames);
    int totalFrames() const override { return frames_ ? static_cast<int>(frames_->size()) : 0; }

    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool value);

    const std::shared_ptr<platform::display::Bitmap>& bitmap() const { return bitmap_; }

protected:
    void showFrame(int frame) override;

private:
    std::shared_ptr<const cache::BitmapFrameList> frames_;
    std::shared_ptr<platform::display::Bitmap> bitmap_;
    bool smoothing_ = false;
};

}  // namespace boltreef::engine::rendering

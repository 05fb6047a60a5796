#pragma once
#include <cstdint>
#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/ResampledPicture.h"

namespace boltreef::platform::display {

// Shows a BitmapData at (0, 0) in its stage-unit size (not a pointer target itself).
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false)
        : data_(std::move(data)), smoothing_(smoothing) {}

    const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<BitmapData> data) { data_ = std::move(data); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool value) { smoothing_ = value; }

    const Bitmap* asBitmap() const override { return this; }
    std::optional<Rectangle> contentBounds() const override;
    void renderContent(Renderer& renderer, const Matrix& device) const override;
    std::uint64_t contentVersion() const override;
    // Laid over the renderer's target at `device` with Cairo's 8-bit `alpha` mask, within the
    // pixels (x, y, width, height) only: what drawing it into a clear group of those pixels and
    // painting the group at that alpha gives. False (nothing done) when the target's pixels
    // cannot be written straight.
    bool renderFaded(Renderer& renderer, const Matrix& device, int x, int y, int width, int height, std::uint8_t alpha) const;
    // Whether it is drawn from samples kept for the transform it keeps being drawn through.
    bool keepsSamples() const { return resampled_.kept(); }
    int keptLooks() const { return resampled_.keptLooks(); }

private:
    // From the picture's pixels to the target's.
    Matrix pixelsToDevice(const Matrix& device) const;

    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
    // Kept in the object itself: drawing never allocates for it until it keeps samples.
    mutable ResampledPicture resampled_;
};

}  // namespace boltreef::platform::display

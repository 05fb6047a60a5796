#pragma once
#include "platform/display/Filter.h"

namespace boltreef::platform::display {

// Box blur repeated `quality` times (3 passes look close to a Gaussian).
// blurX / blurY are the box widths in stage units.
class BlurFilter : public Filter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1)
        : blurX_(blurX), blurY_(blurY), quality_(quality) {}

    double blurX() const { return blurX_; }
    double blurY() const { return blurY_; }
    int quality() const { return static_cast<int>(quality_); }
    void setBlurX(double value) { blurX_ = value; }
    void setBlurY(double value) { blurY_ = value; }
    void setQuality(int value) { quality_ = value; }

    double marginX() const override { return blurX_ / 2 * quality_; }
    double marginY() const override { return blurY_ / 2 * quality_; }
    void apply(std::uint32_t* pixels, int width, int height, int stride, double pixelScale) const override;
    std::shared_ptr<Filter> clone() const override { return std::make_shared<BlurFilter>(*this); }

    // Blurs the four 8-bit channels of premultiplied pixels in place; radii in pixels.
    static void boxBlur(std::uint32_t* pixels, int width, int height, int stride, int radiusX, int radiusY, int passes);

protected:
    double* setting(std::string_view name) override;

private:
    double blurX_;
    double blurY_;
    double quality_;
};

}  // namespace boltreef::platform::display

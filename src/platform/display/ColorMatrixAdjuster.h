#pragma once
#include <memory>

#include "platform/display/ColorMatrixFilter.h"

namespace boltreef::platform::display {

// Builds a colour matrix from the usual picture controls and yields a
// ColorMatrixFilter (the crab facing right is tinted with hue 40 this way).
// Applied in the order brightness, contrast, saturation, hue.
class ColorMatrixAdjuster {
public:
    double brightness() const { return brightness_; }
    // -100 .. 100 (added to every channel, scaled to 0..255 units).
    ColorMatrixAdjuster& setBrightness(double value);
    double contrast() const { return contrast_; }
    // -100 .. 100.
    ColorMatrixAdjuster& setContrast(double value);
    double saturation() const { return saturation_; }
    // -100 (grey) .. 100.
    ColorMatrixAdjuster& setSaturation(double value);
    double hue() const { return hue_; }
    // Degrees, -180 .. 180.
    ColorMatrixAdjuster& setHue(double degrees);

    ColorMatrixFilter::Values matrix() const;
    std::shared_ptr<ColorMatrixFilter> createFilter() const { return std::make_shared<ColorMatrixFilter>(matrix()); }

private:
    double brightness_ = 0;
    double contrast_ = 0;
    double saturation_ = 0;
    double hue_ = 0;
};

}  // namespace boltreef::platform::display

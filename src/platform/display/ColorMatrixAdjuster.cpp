/*
 * Turns four clamped picture settings into a single colour matrix by multiplying one matrix per
 * setting onto the identity. Settings at 0 are skipped, so an untouched adjuster yields the exact
 * identity.
 */
#include "platform/display/ColorMatrixAdjuster.h"

#include <algorithm>

namespace boltreef::platform::display {

ColorMatrixAdjuster& ColorMatrixAdjuster::setBrightness(double value) {
    brightness_ = std::clamp(value, -100.0, 100.0);
    return *this;
}

ColorMatrixAdjuster& ColorMatrixAdjuster::setContrast(double value) {
    contrast_ = std::clamp(value, -100.0, 100.0);
    return *this;
}

ColorMatrixAdjuster& ColorMatrixAdjuster::setSaturation(double value) {
    saturation_ = std::clamp(value, -100.0, 100.0);
    return *this;
}

ColorMatrixAdjuster& ColorMatrixAdjuster::setHue(double degrees) {
    hue_ = std::clamp(degrees, -180.0, 180.0);
    return *this;
}

ColorMatrixFilter::Values ColorMatrixAdjuster::matrix() const {
    ColorMatrixFilter::Values m = ColorMatrixFilter::identityMatrix();
    // The factor 2.55 maps the setting's 100 to a full channel offset of 255.
    if (brightness_ != 0) m = ColorMatrixFilter::multiply(m, ColorMatrixFilter::brightness(brightness_ * 2.55));
    if (contrast_ != 0) {
        // Scales around mid-grey.
        double k = 1 + contrast_ / 100.0;
        // The offset keeps 128 in place: contrast 50 gives k = 1.5 and offset -64, so 128 stays
        // 128 while 200 becomes 236.
        double offset = 128 * (1 - k);
        m = ColorMatrixFilter::multiply(m, {k, 0, 0, 0, offset, 0, k, 0, 0, offset, 0, 0, k, 0, offset, 0, 0, 0, 1, 0});
    }
    if (saturation_ != 0) m = ColorMatrixFilter::multiply(m, ColorMatrixFilter::saturation(1 + saturation_ / 100.0));
    if (hue_ != 0) m = ColorMatrixFilter::multiply(m, ColorMatrixFilter::hueRotation(hue_));
    return m;
}

}  // namespace boltreef::platform::display

#pragma once
#include <cstdint>

namespace boltreef::platform::display {

// Per-channel multiplier and offset (offsets in 0..255 units), applied to unpremultiplied colour.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // Only the alpha multiplier differs from the identity.
    bool isAlphaOnly() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
               greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // Becomes `inner` applied first, then this.
    ColorTransform& concat(const ColorTransform& outer);
    // Applies to an unpremultiplied 0xAARRGGBB colour.
    std::uint32_t apply(std::uint32_t argb) const;
    // Sets the multipliers to 0 and the offsets to the colour, like a tint to a solid colour.
    void setColor(std::uint32_t rgb);
    bool operator==(const ColorTransform& o) const = default;
};

}  // namespace boltreef::platform::display

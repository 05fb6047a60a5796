/*
 * Scales and shifts the four colour channels separately, and folds two such transforms into one.
 * Values stay unrounded doubles until apply packs them into a colour.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace boltreef::platform::display {

namespace {
std::uint32_t channel(double value) { return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L)); }
}  // namespace

// Nothing is clamped between the two steps: +200 followed by -200 leaves 100 at 100, while two
// separate apply calls would give 255 and then 55.
ColorTransform& ColorTransform::concat(const ColorTransform& outer) {
    // this (inner) first, then outer: outer.m * (inner.m * c + inner.o) + outer.o
    redOffset = outer.redMultiplier * redOffset + outer.redOffset;
    greenOffset = outer.greenMultiplier * greenOffset + outer.greenOffset;
    blueOffset = outer.blueMultiplier * blueOffset + outer.blueOffset;
    alphaOffset = outer.alphaMultiplier * alphaOffset + outer.alphaOffset;
    // An inner x2 +10 under an outer x0.5 +5 becomes x1 +10: 100 gives 110 either way.
    redMultiplier *= outer.redMultiplier;
    greenMultiplier *= outer.greenMultiplier;
    blueMultiplier *= outer.blueMultiplier;
    alphaMultiplier *= outer.alphaMultiplier;
    return *this;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
    double a = (argb >> 24) & 0xFF;
    double r = (argb >> 16) & 0xFF;
    double g = (argb >> 8) & 0xFF;
    double b = argb & 0xFF;
    return channel(a * alphaMultiplier + alphaOffset) << 24 | channel(r * redMultiplier + redOffset) << 16 |
           channel(g * greenMultiplier + greenOffset) << 8 | channel(b * blueMultiplier + blueOffset);
}

// Alpha is left alone, so a tinted picture keeps its outline and soft edges.
void ColorTransform::setColor(std::uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

}  // namespace boltreef::platform::display

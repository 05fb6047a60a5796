/*
 * Draws a glow into premultiplied ARGB pixels in place. The picture's alpha is first copied into a
 * separate mask and blurred there, so the second pass can still read the untouched source pixel
 * before overwriting it. That pass turns each mask value into glow coverage and combines it with
 * the pixel according to the inner and knockout switches.
 */
#include "platform/display/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/BlurFilter.h"

namespace boltreef::platform::display {

void GlowFilter::apply(std::uint32_t* pixels, int width, int height, int stride, double pixelScale) const {
    // Alpha mask (inverted for an inner glow), blurred, scaled by strength.
    std::vector<std::uint32_t> mask(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t a = pixels[std::ptrdiff_t(y) * stride + x] >> 24;
            mask[std::size_t(y) * width + x] = (inner_ ? 255 - a : a) << 24;
        }
    }
    // The blur setting is a full width in stage units and boxBlur takes a radius in pixels: a blur
    // of 6 at pixelScale 2 gives 6.
    int rx = static_cast<int>(std::lround(blurX_ * pixelScale / 2));
    int ry = static_cast<int>(std::lround(blurY_ * pixelScale / 2));
    BlurFilter::boxBlur(mask.data(), width, height, width, rx, ry, std::max(1, static_cast<int>(quality_)));
    auto rgb = static_cast<std::uint32_t>(color_);
    double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t& p = pixels[std::ptrdiff_t(y) * stride + x];
            double srcA = (p >> 24) / 255.0;
            // Strength is clamped before alpha is applied, so alpha_ caps the glow: a mask of 128
            // at strength 2 reaches 1.0, then becomes alpha_.
            double glowA = std::clamp((mask[std::size_t(y) * width + x] >> 24) / 255.0 * strength_, 0.0, 1.0) * alpha_;
            if (inner_) glowA *= srcA;  // stays inside the picture
            double pr = ((p >> 16) & 0xFF) / 255.0, pg = ((p >> 8) & 0xFF) / 255.0, pb = (p & 0xFF) / 255.0;
            double gr = r / 255.0 * glowA, gg = g / 255.0 * glowA, gb = b / 255.0 * glowA;
            double outA, outR, outG, outB;
            if (inner_) {
                // glow over the picture, clipped to it
                outA = knockout_ ? glowA : srcA;
                outR = gr + (knockout_ ? 0 : pr * (1 - glowA));
                outG = gg + (knockout_ ? 0 : pg * (1 - glowA));
                outB = gb + (knockout_ ? 0 : pb * (1 - glowA));
            } else if (knockout_) {
                // Only what the picture leaves uncovered remains, so the glow vanishes under
                // opaque pixels.
                outA = glowA * (1 - srcA);
                outR = gr * (1 - srcA);
                outG = gg * (1 - srcA);
                outB = gb * (1 - srcA);
            } else {
                // picture over the glow
                outA = srcA + glowA * (1 - srcA);
                outR = pr + gr * (1 - srcA);
                outG = pg + gg * (1 - srcA);
                outB = pb + gb * (1 - srcA);
            }
            auto byte = [](double v) { return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255), 0L, 255L)); };
            p = byte(outA) << 24 | byte(outR) << 16 | byte(outG) << 8 | byte(outB);
        }
    }
}

// The switches inner_ and knockout_ are bools, so they cannot be reached through a double pointer
// and are not tweenable by name.
double* GlowFilter::setting(std::string_view name) {
    if (name == "color") return &color_;
    if (name == "alpha") return &alpha_;
    if (name == "blurX") return &blurX_;
    if (name == "blurY") return &blurY_;
    if (name == "strength") return &strength_;
    if (name == "quality") return &quality_;
    return nullptr;
}

}  // namespace boltreef::platform::display

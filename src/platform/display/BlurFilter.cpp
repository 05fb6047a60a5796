/*
 * Softens premultiplied pixels in place with a box average that slides along the rows, then along
 * the columns, once per pass. The filter's box widths in stage units become whole pixel radii in
 * apply, and boxBlur runs blurLine over each row and column, reusing one scratch buffer.
 */
#include "platform/display/BlurFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace boltreef::platform::display {

namespace {

// One box pass along a line of `count` pixels spaced `step` apart.
void blurLine(std::uint32_t* line, int count, std::ptrdiff_t step, int radius, std::vector<std::uint32_t>& scratch) {
    scratch.resize(count);
    // The line is copied first, as the results overwrite pixels that the window still has to
    // subtract.
    for (int i = 0; i < count; ++i) scratch[i] = line[i * step];
    int window = 2 * radius + 1;
    std::uint32_t sum[4] = {0, 0, 0, 0};
    auto add = [&](int index, int sign) {
        // Pixels past the ends count as clear while the divisor stays the same, so edges fade:
        // with radius 1 a line of 255s starts with (510 + 1) / 3 = 170.
        if (index < 0 || index >= count) return;
        std::uint32_t p = scratch[index];
        for (int c = 0; c < 4; ++c) sum[c] += sign * ((p >> (c * 8)) & 0xFF);
    };
    for (int i = -radius; i <= radius; ++i) add(i, 1);
    for (int i = 0; i < count; ++i) {
        std::uint32_t out = 0;
        for (int c = 0; c < 4; ++c) out |= ((sum[c] + window / 2) / window) << (c * 8);
        line[i * step] = out;
        add(i - radius, -1);
        add(i + radius + 1, 1);
    }
}

}  // namespace

void BlurFilter::boxBlur(std::uint32_t* pixels, int width, int height, int stride, int radiusX, int radiusY,
                         int passes) {
    std::vector<std::uint32_t> scratch;
    for (int pass = 0; pass < passes; ++pass) {
        if (radiusX > 0) {
            for (int y = 0; y < height; ++y) blurLine(pixels + std::ptrdiff_t(y) * stride, width, 1, radiusX, scratch);
        }
        if (radiusY > 0) {
            for (int x = 0; x < width; ++x) blurLine(pixels + x, height, stride, radiusY, scratch);
        }
    }
}

void BlurFilter::apply(std::uint32_t* pixels, int width, int height, int stride, double pixelScale) const {
    // Half the box width is the radius: blurX 4 at scale 1 gives 2, a window of 5 pixels.
    int rx = static_cast<int>(std::lround(blurX_ * pixelScale / 2));
    int ry = static_cast<int>(std::lround(blurY_ * pixelScale / 2));
    boxBlur(pixels, width, height, stride, rx, ry, std::max(1, quality()));
}

double* BlurFilter::setting(std::string_view name) {
    if (name == "blurX") return &blurX_;
    if (name == "blurY") return &blurY_;
    if (name == "quality") return &quality_;
    return nullptr;
}

}  // namespace boltreef::platform::display

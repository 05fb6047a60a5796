/*
 * Recolours pixels through a 4 x 5 matrix and builds the common matrices for it. The static
 * builders return plain value arrays that multiply can chain into one, so several adjustments cost
 * a single pass over the pixels. In that pass apply takes each new colour out of premultiplied
 * form, sends it through transformColor and premultiplies the result.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/display/PixelOps.h"

namespace boltreef::platform::display {

namespace {

// std::lround(v) clamped to 0..255, without the library call: the whole part, one more from a
// half on (v minus its whole part is exact, so halves round up as lround rounds them).
inline std::uint32_t roundedChannel(double v) {
    // Written as a negated test so that NaN, which fails every comparison, ends up here and never
    // reaches the integer cast.
    if (!(v > 0)) return 0;  // NaN too
    if (v >= 255) return 255;
    const auto whole = static_cast<std::uint32_t>(v);
    return whole + (v - static_cast<double>(whole) >= 0.5 ? 1u : 0u);
}

}  // namespace

ColorMatrixFilter::Values ColorMatrixFilter::identityMatrix() {
    return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::Values ColorMatrixFilter::hueRotation(double degrees) {
    constexpr double lumR = 0.213, lumG = 0.715, lumB = 0.072;
    double angle = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(angle), sn = std::sin(angle);
    // In each colour row the three factors add up to 1 at any angle, so greys keep their value
    // while other colours turn.
    return {lumR + cs * (1 - lumR) + sn * -lumR, lumG + cs * -lumG + sn * -lumG, lumB + cs * -lumB + sn * (1 - lumB), 0, 0,
            lumR + cs * -lumR + sn * 0.143, lumG + cs * (1 - lumG) + sn * 0.140, lumB + cs * -lumB + sn * -0.283, 0, 0,
            lumR + cs * -lumR + sn * -(1 - lumR), lumG + cs * -lumG + sn * lumG, lumB + cs * (1 - lumB) + sn * lumB, 0, 0,
            0, 0, 0, 1, 0};
}

ColorMatrixFilter::Values ColorMatrixFilter::saturation(double s) {
    constexpr double lumR = 0.3086, lumG = 0.6094, lumB = 0.0820;
    // The weights add up to 1, so greys are unchanged. With s = 0 the three rows are equal: pure
    // red 255 gives 0.3086 * 255 = 78.7, rounded to 79, in every channel.
    double r = (1 - s) * lumR, g = (1 - s) * lumG, b = (1 - s) * lumB;
    return {r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0};
}

ColorMatrixFilter::Values ColorMatrixFilter::brightness(double offset) {
    return {1, 0, 0, 0, offset, 0, 1, 0, 0, offset, 0, 0, 1, 0, offset, 0, 0, 0, 1, 0};
}

// Both matrices are treated as having a fifth row 0 0 0 0 1, which is not stored. The order
// matters: an offset of 10 followed by a scale of 2 gives 2c + 20, the other way round 2c + 10.
ColorMatrixFilter::Values ColorMatrixFilter::multiply(const Values& first, const Values& second) {
    Values out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += second[row * 5 + k] * first[k * 5 + col];
            // Only the offset column picks up the second matrix's own offset, through the 1 in
            // that unstored row.
            if (col == 4) sum += second[row * 5 + 4];
            out[row * 5 + col] = sum;
        }
    }
    return out;
}

std::uint32_t ColorMatrixFilter::transformColor(std::uint32_t argb) const {
    // Channels are put in R, G, B, A order to match the matrix columns, although the packed colour
    // has alpha on top.
    double in[4] = {double((argb >> 16) & 0xFF), double((argb >> 8) & 0xFF), double(argb & 0xFF),
                    double((argb >> 24) & 0xFF)};
    std::uint32_t out[4];
    for (int row = 0; row < 4; ++row) {
        const double* m = &matrix_[row * 5];
        double v = m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4];
        out[row] = roundedChannel(v);
    }
    return out[3] << 24 | out[0] << 16 | out[1] << 8 | out[2];
}

void ColorMatrixFilter::apply(std::uint32_t* pixels, int width, int height, int stride, double) const {
    // The one-entry cache starts filled as the loop would fill it (premultiplied), for clear pixels too.
    std::uint32_t lastIn = 0, lastOut = pixel::premultiply(transformColor(pixel::unpremultiply(0)));
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            // Runs of one colour, common in flat artwork, are converted once and then copied.
            if (p != lastIn) {
                lastIn = p;
                lastOut = pixel::premultiply(transformColor(pixel::unpremultiply(p)));
            }
            row[x] = lastOut;
        }
    }
}

double* ColorMatrixFilter::setting(std::string_view name) {
    // "m0" .. "m19"
    if (name.size() < 2 || name[0] != 'm') return nullptr;
    int index = 0;
    // The digits build up the index: "m12" goes from 1 to 1 * 10 + 2 = 12. The pointer returned
    // leads into matrix_, so writing through it changes the filter.
    for (char ch : name.substr(1)) {
        if (ch < '0' || ch > '9') return nullptr;
        index = index * 10 + (ch - '0');
        if (index >= 20) return nullptr;  // and no overflow on a long name
    }
    return index < 20 ? &matrix_[index] : nullptr;
}

}  // namespace boltreef::platform::display

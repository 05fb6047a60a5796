#pragma once
#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <cstdlib>

#include "platform/display/BitmapData.h"

namespace boltreef::tests {

// How far two pictures of the same size are apart: the largest difference of a channel, and
// how many pixels differ by more than a rounding step (2).
struct PictureDifference {
    int largest = 0;
    int pixels = 0;

    static PictureDifference between(const platform::display::BitmapData& a, const platform::display::BitmapData& b) {
        return compare(a, b, [](const platform::display::BitmapData& picture, int x, int y) { return picture.getStoragePixel32(x, y); });
    }

    // The same over the stored (premultiplied) values, where a rounding step of a faint pixel
    // stays one step instead of growing by its unpremultiplying.
    static PictureDifference betweenStored(const platform::display::BitmapData& a, const platform::display::BitmapData& b) {
        return compare(a, b, [](const platform::display::BitmapData& picture, int x, int y) {
            return picture.pixels()[static_cast<std::ptrdiff_t>(y) * picture.strideInPixels() + x];
        });
    }

private:
    template <typename Read>
    static PictureDifference compare(const platform::display::BitmapData& a, const platform::display::BitmapData& b, Read read) {
        PictureDifference difference;
        for (int y = 0; y < a.pixelHeight(); ++y) {
            for (int x = 0; x < a.pixelWidth(); ++x) {
                const std::uint32_t p = read(a, x, y), q = read(b, x, y);
                int worst = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
                }
                difference.largest = std::max(difference.largest, worst);
                difference.pixels += worst > 2 ? 1 : 0;
            }
        }
        return difference;
    }
};

// Pixel for pixel the same, as stored.
inline bool samePixels(const platform::display::BitmapData& a, const platform::display::BitmapData& b) {
    if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight()) return false;
    const std::uint32_t *p = a.pixels(), *q = b.pixels();
    for (int y = 0; y < a.pixelHeight(); ++y) {
        const std::uint32_t* row = p + static_cast<std::ptrdiff_t>(y) * a.strideInPixels();
        if (!std::equal(row, row + a.pixelWidth(), q + static_cast<std::ptrdiff_t>(y) * b.strideInPixels())) return false;
    }
    return true;
}

}  // namespace boltreef::tests

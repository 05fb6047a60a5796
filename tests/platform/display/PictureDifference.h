#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/display/BitmapData.h"

namespace boltreef::tests {

// How far two pictures of the same size are apart: the largest difference of a channel, and
// how many pixels differ by more than a rounding step (2).
struct PictureDifference {
    int largest = 0;
    int pixels = 0;

    static PictureDifference between(const platform::display::BitmapData& a, const platform::display::BitmapData& b) {
        PictureDifference difference;
        for (int y = 0; y < a.pixelHeight(); ++y) {
            for (int x = 0; x < a.pixelWidth(); ++x) {
                const std::uint32_t p = a.getStoragePixel32(x, y), q = b.getStoragePixel32(x, y);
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

}  // namespace boltreef::tests

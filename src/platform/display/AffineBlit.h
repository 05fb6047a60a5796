#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/display/Matrix.h"

namespace boltreef::platform::display {

// Premultiplied ARGB32 pixels drawn over others through an affine transform,
// nearest or bilinear, visiting only the destination pixels the source covers.
// The hot path of every frame: a level is a background plus moving bitmaps.
struct PixelCoverage;

struct PixelBuffer {
    std::uint32_t* pixels;
    int width;
    int height;
    int stride;  // in pixels
    bool opaque;  // RGB24 storage: alpha is implied 255
    // Where a transparent source has pixels at all (none: anywhere); the rest is never visited.
    const PixelCoverage* coverage = nullptr;
};

// The pixels of a picture that are not all zero: their bounding box, and each row's first
// column and the column after its last (first == end for a clear row).
struct PixelCoverage {
    int left = 0, top = 0, right = 0, bottom = 0;
    std::vector<std::pair<int, int>> rows;

    bool empty() const { return right <= left; }
    void measure(const PixelBuffer& picture);
};

class AffineBlit {
public:
    // `sourceToTarget` maps source pixel coordinates to target pixel coordinates.
    static void composite(const PixelBuffer& source, const PixelBuffer& target, const Matrix& sourceToTarget,
                          bool bilinear);
    // Whole-pixel placement at (dx, dy): a straight copy for opaque sources.
    static void copy(const PixelBuffer& source, const PixelBuffer& target, int dx, int dy);
    // The part of a target `targetWidth` x `targetHeight` that composite() may change; false when none.
    static bool reachedArea(const PixelBuffer& source, int targetWidth, int targetHeight, const Matrix& sourceToTarget,
                            bool bilinear, int& x, int& y, int& width, int& height);
    // What composite() draws on that target, drawn on a clear `area` that stands for its part
    // at (x, y) instead. Copying `area` there as a transparent source then gives composite()'s
    // pixels on any target: each pixel it draws is its sample put over the target's pixel.
    static void resample(const PixelBuffer& source, int targetWidth, int targetHeight, const Matrix& sourceToTarget,
                         bool bilinear, const PixelBuffer& area, int x, int y);
};

}  // namespace boltreef::platform::display

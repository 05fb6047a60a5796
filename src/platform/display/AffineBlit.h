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
    // `sourceToTarget` maps source pixel coordinates to the pixels of a picture of which `target`
    // is the part whose top left pixel is (originX, originY). The samples are those of drawing into
    // the whole picture, bit for bit, whatever part of it the target is.
    static void composite(const PixelBuffer& source, const PixelBuffer& target, const Matrix& sourceToTarget,
                          bool bilinear, int originX = 0, int originY = 0);
    // Whole-pixel placement at (dx, dy): a straight copy for opaque sources.
    static void copy(const PixelBuffer& source, const PixelBuffer& target, int dx, int dy);
    // Whole-pixel placement at (dx, dy) at `alpha` / 255 opacity: the pixels of Cairo's paint with
    // that alpha (each source pixel scaled by it, then laid over the target), bit for bit.
    static void paintWithAlpha(const PixelBuffer& source, const PixelBuffer& target, int dx, int dy, std::uint8_t alpha);
    // Where composite() may draw, in the whole picture's pixels from (0, 0) on; false when nowhere
    // (or too far off to matter). Drawn with composite() on a clear picture standing for that
    // area (its origin at x, y), a source's samples laid over any part of the whole picture with
    // copy() give the very pixels composite() gives there: each pixel it draws is its sample
    // put over the pixel before.
    static bool reachedArea(const PixelBuffer& source, const Matrix& sourceToTarget, bool bilinear, int& x, int& y, int& width,
                            int& height);
};

}  // namespace boltreef::platform::display

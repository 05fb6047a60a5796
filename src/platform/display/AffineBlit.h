#pragma once
#include <cstdint>

#include "platform/display/Matrix.h"

namespace boltreef::platform::display {

// Premultiplied ARGB32 pixels drawn over others through an affine transform,
// nearest or bilinear, visiting only the destination pixels the source covers.
// The hot path of every frame: a level is a background plus moving bitmaps.
struct PixelBuffer {
    std::uint32_t* pixels;
    int width;
    int height;
    int stride;  // in pixels
    bool opaque;  // RGB24 storage: alpha is implied 255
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
};

}  // namespace boltreef::platform::display

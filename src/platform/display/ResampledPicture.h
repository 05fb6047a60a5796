#pragma once
#include <cairo.h>

#include <cstdint>

#include "platform/display/AffineBlit.h"

namespace boltreef::platform::display {

// A bitmap drawn through the same fractional or turned transform frame after frame (a tilted
// plank at rest) is sampled once into a picture on the target's pixel grid, which is then only
// laid over the target: the very pixels sampling the source again would give.
class ResampledPicture {
public:
    // Draws through the same transform this many times before its samples are kept.
    static constexpr int STEADY_DRAWS = 15;
    // Samples are kept for at most this many pixels.
    static constexpr int MAX_PIXELS = 1 << 21;

    ResampledPicture() = default;
    ~ResampledPicture();
    ResampledPicture(const ResampledPicture&) = delete;
    ResampledPicture& operator=(const ResampledPicture&) = delete;

    // AffineBlit::composite(source, target, sourceToTarget, bilinear, originX, originY), from the
    // kept samples when `look` (what decides the source's pixels) and the transform are as before.
    void draw(std::uint64_t look, const PixelBuffer& source, const PixelBuffer& target, const Matrix& sourceToTarget, bool bilinear,
              int originX, int originY);
    bool kept() const { return picture_ != nullptr; }

private:
    void release();

    std::uint64_t digest_ = 0;
    int steadyDraws_ = 0;
    cairo_surface_t* picture_ = nullptr;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace boltreef::platform::display

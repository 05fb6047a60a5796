#pragma once
#include <cairo.h>

#include <array>
#include <cstdint>

#include "platform/display/AffineBlit.h"

namespace boltreef::platform::display {

// A bitmap drawn through the same fractional or turned transform frame after frame (a tilted
// plank at rest, the frames of a turned tube's current) is sampled into a picture on the target's
// pixel grid, which is then only laid over the target: the very pixels sampling the source again
// would give. Each look (pixels and transform) gets its own samples once the bitmap has been
// repeating itself for a while, so an animation looping in place is sampled once per frame of
// its loop; something that keeps changing is never kept.
class ResampledPicture {
public:
    // Samples are kept once this many draws in a row have shown looks seen before, counting the
    // first draw of the latest new one (a bitmap still through this many draws).
    static constexpr int STEADY_DRAWS = 15;
    // Looks kept per bitmap, and their pixels together. When they are full, a look not drawn in
    // the last SEEN_LOOKS draws makes room for a new one (a plank come to rest elsewhere); the
    // looks of a loop longer than this are not all kept.
    static constexpr int MAX_LOOKS = 32;
    static constexpr long long MAX_PIXELS = 1 << 21;
    // Pixels kept by all bitmaps together (32 MB).
    static constexpr long long MAX_PIXELS_IN_ALL = 1 << 23;

    ResampledPicture() = default;
    ~ResampledPicture();
    ResampledPicture(const ResampledPicture&) = delete;
    ResampledPicture& operator=(const ResampledPicture&) = delete;

    // AffineBlit::composite(source, target, sourceToTarget, bilinear, originX, originY), from the
    // kept samples when `look` (what decides the source's pixels) and the transform were kept.
    void draw(std::uint64_t look, const PixelBuffer& source, const PixelBuffer& target, const Matrix& sourceToTarget, bool bilinear,
              int originX, int originY);
    // Whether the last draw came from kept samples.
    bool kept() const { return lastKept_; }
    int keptLooks() const { return keptCount_; }
    static long long pixelsInAll() { return pixelsInAll_; }

private:
    struct Samples {
        std::uint64_t digest = 0;
        cairo_surface_t* picture = nullptr;
        int x = 0;
        int y = 0;
        long long lastDrawn = 0;
        // Where the samples have pixels: a turned picture's corners are clear.
        PixelCoverage coverage;
    };
    // Digests of the looks drawn lately, to tell a repeating bitmap from a changing one.
    static constexpr int SEEN_LOOKS = 64;

    Samples* find(std::uint64_t digest);
    bool seen(std::uint64_t digest) const;
    void keep(std::uint64_t digest, const PixelBuffer& source, const Matrix& sourceToTarget, bool bilinear);
    bool makeRoom(long long pixels);
    void drop(int index);
    void release();

    std::array<Samples, MAX_LOOKS> kept_{};
    int keptCount_ = 0;
    long long keptPixels_ = 0;
    std::array<std::uint64_t, SEEN_LOOKS> seen_{};
    int seenCount_ = 0;
    int seenNext_ = 0;
    int steadyDraws_ = 0;
    long long draws_ = 0;
    bool lastKept_ = false;
    static inline long long pixelsInAll_ = 0;
};

}  // namespace boltreef::platform::display

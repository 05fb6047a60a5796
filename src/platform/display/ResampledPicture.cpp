/*
 * Draws a bitmap by sampling it directly until its looks have repeated for long enough, then
 * samples a look once into a surface of its own and copies from that. A draw turns the look,
 * transform and flags into one digest, which both the kept samples and the ring of recent looks
 * are searched by. Each instance owns its surfaces, while the pixel total is shared by all
 * instances, so every surface kept or destroyed must be matched in both counts.
 */
#include "platform/display/ResampledPicture.h"

#include <utility>

#include "platform/display/PictureDigest.h"

namespace boltreef::platform::display {

ResampledPicture::~ResampledPicture() { release(); }

// Entries of kept_ from keptCount_ on are leftovers and own nothing, so only those below it are
// destroyed.
void ResampledPicture::release() {
    for (int i = 0; i < keptCount_; ++i) cairo_surface_destroy(kept_[i].picture);
    pixelsInAll_ -= keptPixels_;
    keptCount_ = 0;
    keptPixels_ = 0;
}

ResampledPicture::Samples* ResampledPicture::find(std::uint64_t digest) {
    for (int i = 0; i < keptCount_; ++i) {
        if (kept_[i].digest == digest) return &kept_[i];
    }
    return nullptr;
}

bool ResampledPicture::seen(std::uint64_t digest) const {
    for (int i = 0; i < seenCount_; ++i) {
        if (seen_[i] == digest) return true;
    }
    return false;
}

// The size must be read before the surface is destroyed. The last entry then fills the gap, so
// order is not kept, and pointers from find() may name another look afterwards.
void ResampledPicture::drop(int index) {
    Samples& samples = kept_[index];
    const long long pixels = static_cast<long long>(cairo_image_surface_get_width(samples.picture)) *
                             cairo_image_surface_get_height(samples.picture);
    cairo_surface_destroy(samples.picture);
    keptPixels_ -= pixels;
    pixelsInAll_ -= pixels;
    samples = std::move(kept_[--keptCount_]);
}

bool ResampledPicture::makeRoom(long long pixels) {
    while (keptCount_ == MAX_LOOKS || keptPixels_ + pixels > MAX_PIXELS) {
        int oldest = -1;
        for (int i = 0; i < keptCount_; ++i) {
            // Only looks idle for more than SEEN_LOOKS draws may go: at draw 200 one last drawn at
            // 135 qualifies, one drawn at 136 does not. Without such a look nothing is kept, which
            // stops a long loop from evicting its own frames over and over.
            if (draws_ - kept_[i].lastDrawn > SEEN_LOOKS && (oldest < 0 || kept_[i].lastDrawn < kept_[oldest].lastDrawn)) oldest = i;
        }
        if (oldest < 0) return false;
        drop(oldest);
    }
    return pixelsInAll_ + pixels <= MAX_PIXELS_IN_ALL;
}

void ResampledPicture::keep(std::uint64_t digest, const PixelBuffer& source, const Matrix& sourceToTarget, bool bilinear) {
    int x = 0, y = 0, width = 0, height = 0;
    if (!AffineBlit::reachedArea(source, sourceToTarget, bilinear, x, y, width, height)) return;
    const long long pixels = static_cast<long long>(width) * height;
    if (!makeRoom(pixels)) return;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        return;
    }
    // A new image surface is clear.
    const PixelBuffer area{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture)), width, height,
                           cairo_image_surface_get_stride(picture) / 4, false};
    // Passing the area's corner as origin keeps the sampling on the whole picture's pixel grid.
    AffineBlit::composite(source, area, sourceToTarget, bilinear, x, y);
    Samples& samples = kept_[keptCount_++];
    samples.digest = digest;
    samples.picture = picture;
    samples.x = x;
    samples.y = y;
    samples.lastDrawn = draws_;
    samples.coverage.measure(area);
    keptPixels_ += pixels;
    pixelsInAll_ += pixels;
}

void ResampledPicture::draw(std::uint64_t look, const PixelBuffer& source, const PixelBuffer& target, const Matrix& sourceToTarget,
                            bool bilinear, int originX, int originY) {
    lastKept_ = false;
    // Samples are kept from the whole picture's top left on: a part left of or above it steps
    // from elsewhere.
    if (originX < 0 || originY < 0) return AffineBlit::composite(source, target, sourceToTarget, bilinear, originX, originY);
    PictureDigest digest;
    // The digest is all that tells looks apart, so whatever changes the sampled pixels has to go
    // into it.
    digest.add(look);
    for (double value : {sourceToTarget.a, sourceToTarget.b, sourceToTarget.c, sourceToTarget.d, sourceToTarget.tx, sourceToTarget.ty}) {
        digest.add(value);
    }
    digest.add(bilinear);
    digest.add(source.opaque);
    const std::uint64_t key = digest.value();

    ++draws_;
    Samples* samples = find(key);
    // A still bitmap reaches the threshold on its 15th draw. A loop of ten frames resets the count
    // to 1 through draw 10, reaches 15 on draw 24, and from then on has each frame kept as it
    // comes round. If keep() refuses, samples stays null and the source is sampled directly.
    if (samples == nullptr) {
        if (seen(key)) {
            if (steadyDraws_ < STEADY_DRAWS) ++steadyDraws_;
        } else {
            // Something new: a bitmap that moves or changes never gets as far as keeping samples.
            steadyDraws_ = 1;
            seen_[seenNext_] = key;
            seenNext_ = (seenNext_ + 1) % SEEN_LOOKS;
            if (seenCount_ < SEEN_LOOKS) ++seenCount_;
        }
        if (steadyDraws_ >= STEADY_DRAWS) {
            keep(key, source, sourceToTarget, bilinear);
            samples = find(key);
        }
    }
    if (samples == nullptr) return AffineBlit::composite(source, target, sourceToTarget, bilinear, originX, originY);
    const PixelBuffer picture{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(samples->picture)),
                              cairo_image_surface_get_width(samples->picture), cairo_image_surface_get_height(samples->picture),
                              cairo_image_surface_get_stride(samples->picture) / 4, false, &samples->coverage};
    // Samples lie in whole-picture coordinates: kept at x 300, they land at 44 in a part starting
    // at 256.
    AffineBlit::copy(picture, target, samples->x - originX, samples->y - originY);
    samples->lastDrawn = draws_;
    lastKept_ = true;
}

}  // namespace boltreef::platform::display

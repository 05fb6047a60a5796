#include "platform/display/ResampledPicture.h"

#include <cstring>

#include "platform/display/PictureDigest.h"

namespace boltreef::platform::display {

ResampledPicture::~ResampledPicture() { release(); }

void ResampledPicture::release() {
    if (picture_ != nullptr) cairo_surface_destroy(picture_);
    picture_ = nullptr;
}

void ResampledPicture::draw(std::uint64_t look, const PixelBuffer& source, const PixelBuffer& target, const Matrix& sourceToTarget,
                            bool bilinear, int originX, int originY) {
    // Samples are kept from the whole picture's top left on: a part left of or above it steps
    // from elsewhere.
    if (originX < 0 || originY < 0) return AffineBlit::composite(source, target, sourceToTarget, bilinear, originX, originY);
    PictureDigest digest;
    digest.add(look);
    for (double value : {sourceToTarget.a, sourceToTarget.b, sourceToTarget.c, sourceToTarget.d, sourceToTarget.tx, sourceToTarget.ty}) {
        digest.add(value);
    }
    digest.add(bilinear);
    digest.add(source.opaque);
    if (digest.value() != digest_) {
        digest_ = digest.value();
        steadyDraws_ = 0;
        release();
    }
    if (picture_ == nullptr && steadyDraws_ < STEADY_DRAWS && ++steadyDraws_ == STEADY_DRAWS) {
        int width = 0, height = 0;
        if (AffineBlit::reachedArea(source, sourceToTarget, bilinear, x_, y_, width, height) &&
            static_cast<long long>(width) * height <= MAX_PIXELS) {
            cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
            if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
                // A new image surface is clear.
                const PixelBuffer area{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture)), width, height,
                                       cairo_image_surface_get_stride(picture) / 4, false};
                AffineBlit::composite(source, area, sourceToTarget, bilinear, x_, y_);
                picture_ = picture;
            } else {
                cairo_surface_destroy(picture);
            }
        }
    }
    if (picture_ == nullptr) return AffineBlit::composite(source, target, sourceToTarget, bilinear, originX, originY);
    const PixelBuffer samples{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture_)), cairo_image_surface_get_width(picture_),
                              cairo_image_surface_get_height(picture_), cairo_image_surface_get_stride(picture_) / 4, false};
    AffineBlit::copy(samples, target, x_ - originX, y_ - originY);
}

}  // namespace boltreef::platform::display

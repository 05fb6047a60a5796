#include "platform/display/Bitmap.h"


#include <algorithm>
#include <cmath>

#include "platform/display/AffineBlit.h"
#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

namespace {

// Straight onto the target's pixels (or a group's): much cheaper than a Cairo fill for the
// bitmaps a level frame is made of, and sampled in the whole picture's pixels, so that a part of
// a frame drawn again gets exactly the pixels the whole frame had there. The renderer clips only
// to whole-pixel rectangles and a group's surface is exactly its clip, so nothing is drawn
// outside the clip.
bool compositeDirect(Renderer& renderer, const BitmapData& data, const Matrix& m, bool smooth, ResampledPicture& resampled) {
    PixelBuffer to{};
    int originX = 0, originY = 0;
    if (!renderer.directTarget(to, originX, originY)) return false;
    cairo_surface_t* source = data.surface();
    cairo_surface_flush(source);
    PixelBuffer from{reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(source)), data.pixelWidth(),
                     data.pixelHeight(), cairo_image_surface_get_stride(source) / 4, !data.transparent(), data.coverage()};
    // A target standing for a part of a larger picture: `m` is in the larger one's pixels.
    Matrix toPixels = m;
    toPixels.tx -= originX;
    toPixels.ty -= originY;
    if (toPixels.a == 1 && toPixels.b == 0 && toPixels.c == 0 && toPixels.d == 1 && toPixels.tx == std::floor(toPixels.tx) &&
        toPixels.ty == std::floor(toPixels.ty)) {
        AffineBlit::copy(from, to, static_cast<int>(toPixels.tx), static_cast<int>(toPixels.ty));
    } else {
        // Sampled in the larger picture's pixels, so any part of it gets the same pixels.
        PictureDigest look;
        look.add(static_cast<const void*>(&data));
        look.add(data.version());
        resampled.draw(look.value(), from, to, m, smooth, originX, originY);
    }
    renderer.markWritten();
    return true;
}

}  // namespace

std::uint64_t Bitmap::contentVersion() const {
    PictureDigest digest;
    digest.add(static_cast<const void*>(data_.get()));
    digest.add(data_ ? data_->version() : 0);
    digest.add(smoothing_);
    return digest.value();
}

std::optional<Rectangle> Bitmap::contentBounds() const {
    if (!data_) return std::nullopt;
    return data_->rect();
}

void Bitmap::renderContent(Renderer& renderer, const Matrix& device) const {
    if (!data_) return;
    cairo_t* cr = renderer.cairo();
    double inv = 1.0 / data_->pixelScale();
    Matrix m = Matrix::product(Matrix{inv, 0, 0, inv, 0, 0}, device);
    bool smooth = smoothing_ || renderer.smoothing();
    if (compositeDirect(renderer, *data_, m, smooth, resampled_)) return;
    Renderer::setMatrix(cr, m);
    cairo_set_source_surface(cr, data_->surface(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    bool whole = m.b == 0 && m.c == 0 && m.a == 1 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
    cairo_pattern_set_filter(pattern, !whole && smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
}

}  // namespace boltreef::platform::display

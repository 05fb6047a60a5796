#include "platform/display/Bitmap.h"


#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/display/AffineBlit.h"
#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

namespace {

PixelBuffer pixelsOf(const BitmapData& data) {
    cairo_surface_t* source = data.surface();
    cairo_surface_flush(source);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(source)), data.pixelWidth(), data.pixelHeight(),
            cairo_image_surface_get_stride(source) / 4, !data.transparent(), data.coverage()};
}

// Whether `m` places the picture's pixels one for one on whole pixels.
bool onWholePixels(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

std::uint64_t lookOf(const BitmapData& data) {
    PictureDigest look;
    look.add(static_cast<const void*>(&data));
    look.add(data.version());
    return look.value();
}

// Straight onto the target's pixels (or a group's): much cheaper than a Cairo fill for the
// bitmaps a level frame is made of, and sampled in the whole picture's pixels, so that a part of
// a frame drawn again gets exactly the pixels the whole frame had there. The renderer clips only
// to whole-pixel rectangles and a group's surface is exactly its clip, so nothing is drawn
// outside the clip.
bool compositeDirect(Renderer& renderer, const BitmapData& data, const Matrix& m, bool smooth, ResampledPicture& resampled) {
    PixelBuffer to{};
    int originX = 0, originY = 0;
    if (!renderer.directTarget(to, originX, originY)) return false;
    const PixelBuffer from = pixelsOf(data);
    // A target standing for a part of a larger picture: `m` is in the larger one's pixels.
    Matrix toPixels = m;
    toPixels.tx -= originX;
    toPixels.ty -= originY;
    if (onWholePixels(toPixels)) {
        AffineBlit::copy(from, to, static_cast<int>(toPixels.tx), static_cast<int>(toPixels.ty));
    } else {
        // Sampled in the larger picture's pixels, so any part of it gets the same pixels.
        resampled.draw(lookOf(data), from, to, m, smooth, originX, originY);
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

Matrix Bitmap::pixelsToDevice(const Matrix& device) const {
    const double inv = 1.0 / data_->pixelScale();
    return Matrix::product(Matrix{inv, 0, 0, inv, 0, 0}, device);
}

bool Bitmap::renderFaded(Renderer& renderer, const Matrix& device, int x, int y, int width, int height, std::uint8_t alpha) const {
    if (!data_) return true;
    PixelBuffer to{};
    int originX = 0, originY = 0;
    if (!renderer.directTarget(to, originX, originY)) return false;
    const PixelBuffer from = pixelsOf(*data_);
    const Matrix m = pixelsToDevice(device);
    if (onWholePixels(m)) {
        // The group would hold the picture's own pixels inside (x, y, width, height).
        const int left = std::max(0, x - static_cast<int>(m.tx)), top = std::max(0, y - static_cast<int>(m.ty));
        const int right = std::min(from.width, x + width - static_cast<int>(m.tx));
        const int bottom = std::min(from.height, y + height - static_cast<int>(m.ty));
        if (right <= left || bottom <= top) return true;
        const PixelBuffer part{from.pixels + static_cast<std::ptrdiff_t>(top) * from.stride + left, right - left, bottom - top,
                               from.stride, from.opaque};
        AffineBlit::paintWithAlpha(part, to, left + static_cast<int>(m.tx) - originX, top + static_cast<int>(m.ty) - originY, alpha);
    } else {
        // The group's pixels: the samples over clear, in a buffer kept from draw to draw.
        thread_local std::vector<std::uint32_t> group;
        const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (group.size() < size) group.resize(size);
        std::fill_n(group.begin(), size, 0u);
        const PixelBuffer samples{group.data(), width, height, width, false};
        resampled_.draw(lookOf(*data_), from, samples, m, smoothing_ || renderer.smoothing(), x, y);
        AffineBlit::paintWithAlpha(samples, to, x - originX, y - originY, alpha);
    }
    renderer.markWritten();
    return true;
}

void Bitmap::renderContent(Renderer& renderer, const Matrix& device) const {
    if (!data_) return;
    cairo_t* cr = renderer.cairo();
    Matrix m = pixelsToDevice(device);
    bool smooth = smoothing_ || renderer.smoothing();
    if (compositeDirect(renderer, *data_, m, smooth, resampled_)) return;
    Renderer::setMatrix(cr, m);
    cairo_set_source_surface(cr, data_->surface(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    bool whole = onWholePixels(m);
    cairo_pattern_set_filter(pattern, !whole && smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
}

}  // namespace boltreef::platform::display

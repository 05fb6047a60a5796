/*
 * Owns a Cairo image surface and offers reading, writing and drawing on it in units, while the
 * surface itself holds pixelScale_ storage pixels per unit. Transparent pictures store
 * premultiplied colour, so values are converted on the way in and out. Changes made through the
 * pixel writers or draw() end with a fresh version_, and coverage() compares versions to tell
 * whether its kept measurement still fits the pixels.
 */
#include "platform/display/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "common/errors/ContractErrors.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PixelOps.h"
#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

namespace {
int storageSize(int units, double scale) {
    // Exact at whole scales; never a fractional pixel lost.
    return std::max(1, static_cast<int>(std::ceil(units * scale - 1e-9)));
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor, double pixelScale)
    : width_(width), height_(height), transparent_(transparent), pixelScale_(pixelScale) {
    if (width <= 0 || height <= 0) throw common::errors::ArgumentError("Bitmap size must be positive");
    // Written as a negated test so that NaN is refused too.
    if (!(pixelScale > 0)) throw common::errors::ArgumentError("Pixel scale must be positive");
    pixelWidth_ = storageSize(width, pixelScale);
    pixelHeight_ = storageSize(height, pixelScale);
    surface_ = cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, pixelWidth_,
                                          pixelHeight_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // The destructor doesn't run when a constructor throws, so the surface is released here.
        cairo_surface_destroy(surface_);
        throw common::errors::GameError("Cannot allocate a bitmap");
    }
    // A new Cairo image surface starts zeroed, so a zero fill needs no work.
    if (fillColor != 0) fillRect(rect(), fillColor);
    // Room for the coverage of every row: measuring it later allocates nothing.
    if (transparent) coverage_.rows.reserve(static_cast<std::size_t>(pixelHeight_));
}

BitmapData::~BitmapData() { cairo_surface_destroy(surface_); }

std::uint32_t* BitmapData::pixels() {
    // Finishes pending Cairo drawing before direct access. Whoever writes through the pointer must
    // call markDirty() afterwards.
    cairo_surface_flush(surface_);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

// Cairo gives the stride in bytes and a pixel takes four. Rows may be padded, so step by this and
// not by the width.
int BitmapData::strideInPixels() const { return cairo_image_surface_get_stride(surface_) / 4; }

void BitmapData::markDirty() {
    // Tells Cairo that the pixels changed behind its back; the new version then makes the kept
    // coverage stale.
    cairo_surface_mark_dirty(surface_);
    version_ = PictureDigest::freshVersion();
}

const PixelCoverage* BitmapData::coverage() const {
    if (!transparent_) return nullptr;
    if (coverageVersion_ == version_) return &coverage_;
    // The first request for a version only notes it and returns null, which means pixels may be
    // anywhere. The second measures, and later ones reuse the result. A picture that changes
    // between draws therefore never pays for a scan.
    if (askedVersion_ != version_) {
        askedVersion_ = version_;
        return nullptr;
    }
    coverage_.measure({const_cast<std::uint32_t*>(pixels()), pixelWidth_, pixelHeight_, strideInPixels(), false});
    coverageVersion_ = version_;
    return &coverage_;
}

std::uint32_t BitmapData::getStoragePixel32(int px, int py) const {
    if (px < 0 || py < 0 || px >= pixelWidth_ || py >= pixelHeight_) return 0;
    std::uint32_t p = pixels()[std::ptrdiff_t(py) * strideInPixels() + px];
    // The top byte of an RGB24 pixel is undefined, so full alpha is put in.
    if (!transparent_) return 0xFF000000 | p;
    return pixel::unpremultiply(p);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Reads the storage pixel at the unit's top left corner: x = 3 at scale 1.5 reads column 4.
    return getStoragePixel32(static_cast<int>(std::floor(x * pixelScale_)), static_cast<int>(std::floor(y * pixelScale_)));
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint32_t value = transparent_ ? pixel::premultiply(argb) : (0xFF000000 | argb);
    int x0 = static_cast<int>(std::floor(x * pixelScale_)), y0 = static_cast<int>(std::floor(y * pixelScale_));
    // A unit runs up to where the next one starts: at scale 1.5, x = 1 covers columns 1 and 2,
    // while x = 0 covers only column 0.
    int x1 = std::min(pixelWidth_, static_cast<int>(std::floor((x + 1) * pixelScale_)));
    int y1 = std::min(pixelHeight_, static_cast<int>(std::floor((y + 1) * pixelScale_)));
    std::uint32_t* data = pixels();
    int stride = strideInPixels();
    // Below scale 1 a unit's range can be empty, as for x = 0 at 0.5, where both ends are 0; the
    // max still writes one pixel.
    for (int py = y0; py < std::max(y1, y0 + 1); ++py) {
        for (int px = x0; px < std::max(x1, x0 + 1); ++px) data[std::ptrdiff_t(py) * stride + px] = value;
    }
    markDirty();
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb) {
    Rectangle r = area.intersection(rect());
    // Nothing is written, so the version stays and the kept coverage remains usable.
    if (r.isEmpty()) return;
    std::uint32_t value = transparent_ ? pixel::premultiply(argb) : (0xFF000000 | argb);
    // Edges are rounded rather than sizes, so two areas sharing an edge meet without gap or
    // overlap: an edge at 3 units and scale 1.5 is column 5 for both.
    int x0 = static_cast<int>(std::lround(r.left() * pixelScale_)), y0 = static_cast<int>(std::lround(r.top() * pixelScale_));
    int x1 = std::min(pixelWidth_, static_cast<int>(std::lround(r.right() * pixelScale_)));
    int y1 = std::min(pixelHeight_, static_cast<int>(std::lround(r.bottom() * pixelScale_)));
    std::uint32_t* data = pixels();
    int stride = strideInPixels();
    for (int py = y0; py < y1; ++py) std::fill(data + std::ptrdiff_t(py) * stride + x0, data + std::ptrdiff_t(py) * stride + x1, value);
    markDirty();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform* colorTransform,
                      bool smoothing) {
    Renderer renderer(surface_, pixelScale_, smoothing);
    // The caller's matrix is in units and is applied first, then the storage scale: a shift of 10
    // units at scale 2 becomes 20 pixels.
    Matrix device = Matrix::product(matrix, Matrix{pixelScale_, 0, 0, pixelScale_, 0, 0});
    renderer.renderRoot(source, device, colorTransform);
    version_ = PictureDigest::freshVersion();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, const ColorTransform* colorTransform,
                      bool smoothing) {
    // Through a temporary bitmap object, so colour transforms work the same way.
    struct Source : DisplayObject {
        // Borrowed, not owned: the temporary object lasts only for this call.
        const BitmapData* data;
        bool smooth;
        std::optional<Rectangle> contentBounds() const override { return data->rect(); }
        void renderContent(Renderer& renderer, const Matrix& device) const override {
            cairo_t* cr = renderer.cairo();
            double inv = 1.0 / data->pixelScale();
            // Brings storage pixels back to units first, so a source at scale 2 is drawn at its
            // unit size rather than doubled.
            Renderer::setMatrix(cr, Matrix::product(Matrix{inv, 0, 0, inv, 0, 0}, device));
            cairo_set_source_surface(cr, data->surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
            // Drops any path left in the context, which the fill would otherwise include.
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, 0, data->pixelWidth(), data->pixelHeight());
            cairo_fill(cr);
        }
    } temp;
    temp.data = &source;
    temp.smooth = smoothing;
    draw(temp, matrix, colorTransform, smoothing);
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0, pixelScale_);
    cairo_t* cr = cairo_create(copy->surface_);
    // Replaces the pixels, alpha included, instead of blending them over the new surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

bool BitmapData::writePng(const std::string& path) const {
    // The image is written at storage size, not in units; failure is reported by the result,
    // without a throw.
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace boltreef::platform::display

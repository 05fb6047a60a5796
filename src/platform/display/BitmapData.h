#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/AffineBlit.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/PictureDigest.h"
#include "platform/display/Rectangle.h"

typedef struct _cairo_surface cairo_surface_t;

namespace boltreef::platform::display {

class DisplayObject;

// A picture of width x height stage units stored at `pixelScale` pixels per unit
// (premultiplied ARGB32, or opaque RGB24 when not transparent). All coordinates
// are in stage units; at scale 1 a unit is a pixel.
class BitmapData {
public:
    // Filled with `fillColor` (0xAARRGGBB; its alpha is dropped when not transparent).
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF,
               double pixelScale = 1);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    double pixelScale() const { return pixelScale_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    Rectangle rect() const { return {0, 0, double(width_), double(height_)}; }
    // Bytes the picture takes: width x height x 4 with transparency, x 3 without (stage units).
    std::size_t dataSize() const { return std::size_t(width_) * height_ * (transparent_ ? 4 : 3); }

    // Unpremultiplied 0xAARRGGBB at the stage point (x, y); 0 outside.
    std::uint32_t getPixel32(int x, int y) const;
    // 0xRRGGBB, without alpha.
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void setPixel32(int x, int y, std::uint32_t argb);
    void setPixel(int x, int y, std::uint32_t rgb) { setPixel32(x, y, 0xFF000000 | rgb); }
    // Pixel access in storage pixels (not stage units).
    std::uint32_t getStoragePixel32(int px, int py) const;
    void fillRect(const Rectangle& rect, std::uint32_t argb);
    // Draws `source` (its own transform ignored, its children's applied) through `matrix`.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, const ColorTransform* colorTransform = nullptr,
              bool smoothing = false);
    // Draws another bitmap's pixels through `matrix`.
    void draw(const BitmapData& source, const Matrix& matrix = {}, const ColorTransform* colorTransform = nullptr,
              bool smoothing = false);
    std::shared_ptr<BitmapData> clone() const;
    // Cairo's PNG writer; true on success.
    bool writePng(const std::string& path) const;

    cairo_surface_t* surface() const { return surface_; }
    std::uint32_t* pixels();
    const std::uint32_t* pixels() const { return const_cast<BitmapData*>(this)->pixels(); }
    int strideInPixels() const;
    // Call after changing pixels() directly.
    void markDirty();
    // A new value after every change of the pixels.
    std::uint64_t version() const { return version_; }
    // Where a transparent picture has pixels at all, once its pixels have been drawn unchanged
    // twice (a picture that changes between every use is not worth looking over); else nullptr.
    const PixelCoverage* coverage() const;

private:
    int width_;
    int height_;
    bool transparent_;
    double pixelScale_;
    int pixelWidth_;
    int pixelHeight_;
    cairo_surface_t* surface_;
    std::uint64_t version_ = PictureDigest::freshVersion();
    mutable PixelCoverage coverage_;
    mutable std::uint64_t coverageVersion_ = 0;
    mutable std::uint64_t askedVersion_ = 0;
};

}  // namespace boltreef::platform::display

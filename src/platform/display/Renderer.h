#pragma once
#include <cairo.h>

#include <cstdint>

#include "platform/display/AffineBlit.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"

namespace boltreef::platform::display {

class DisplayObject;

// Draws display trees with Cairo onto an image surface. Matrices given here map
// an object's local units to the target surface's pixels (the pixel scale included). A target
// with a device offset stands for a part of a larger picture: matrices and bounds are then in the
// larger picture's pixels, so an object draws alike into either.
class Renderer {
public:
    Renderer(cairo_surface_t* target, double pixelScale, bool smoothing = false);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    cairo_t* cairo() { return cr_; }
    double pixelScale() const { return pixelScale_; }
    // Bitmaps are drawn smoothed even when they do not ask for it (BitmapData::draw's flag).
    bool smoothing() const { return smoothing_; }

    // Draws `object` as a child: its own transform is applied to `parentDevice`, and its
    // visibility, alpha, colour transform, filters and mask take effect.
    void renderChild(const DisplayObject& object, const Matrix& parentDevice);
    // The same with `alpha` in place of the object's own opacity (its colour transform's included).
    void renderChildWithAlpha(const DisplayObject& object, const Matrix& parentDevice, double alpha);
    // Draws `object` at `device`, ignoring its own transform and effects, then applies
    // `colorTransform` (if any) to the result (what BitmapData::draw does).
    void renderRoot(const DisplayObject& object, const Matrix& device, const ColorTransform* colorTransform);
    // Content and children only, no effects of the object itself; from the object's kept pictures
    // when it is cached as a bitmap.
    void renderBody(const DisplayObject& object, const Matrix& device);
    // The same, always drawn from the tree.
    void renderBodyDirect(const DisplayObject& object, const Matrix& device);
    // The object's own drawing alone (a container's without its children).
    void renderContent(const DisplayObject& object, const Matrix& device);
    // The part of the target's pixels this renderer draws on (in the coordinates matrices use).
    int targetLeft() const { return targetLeft_; }
    int targetTop() const { return targetTop_; }
    int targetRight() const { return targetLeft_ + targetWidth_; }
    int targetBottom() const { return targetTop_ + targetHeight_; }

    static void setMatrix(cairo_t* cr, const Matrix& m);
    // A rectangle of whole pixels, in the coordinates matrices use: [left, right) x [top, bottom).
    struct PixelBox {
        int left, top, right, bottom;
    };
    // Lays an image surface (placed by its device offset, then moved by (x, y)) over the target
    // at `alpha` with an identity matrix, as Cairo's paint would, within `part` only when given:
    // straight onto the target's pixels. False (nothing done) when Cairo must do it.
    bool paintDirect(cairo_surface_t* picture, double alpha, int x = 0, int y = 0, const PixelBox* part = nullptr);
    // The pixels drawing goes to (an open group's, else the target's), flushed, when they can be
    // written straight (an image surface in Cairo's 32-bit formats): (originX, originY) is where
    // their first pixel is in the coordinates matrices use, `clip` (when asked for) the part
    // drawing may touch. The renderer clips only to whole-pixel rectangles and a group's surface
    // is its clip. After writing to them, markWritten().
    bool directTarget(PixelBuffer& pixels, int& originX, int& originY, PixelBox* clip = nullptr);
    void markWritten();
    // Cairo's rule for painting at `alpha`: the 8-bit mask it lays pixels over with; false when
    // nothing would be painted.
    static bool alphaMask(double alpha, std::uint8_t& mask);
    // Pixel-aligned device rectangle covering `object` at `device`, grown by `margin` pixels,
    // clipped to the target. False when empty.
    bool deviceBounds(const DisplayObject& object, const Matrix& device, double marginX, double marginY, int& x,
                      int& y, int& w, int& h) const;

private:
    void renderWithEffects(const DisplayObject& object, const Matrix& device, double alpha, const ColorTransform& ct,
                           bool withFilters, bool withMask);
    void renderMasked(const DisplayObject& object, const Matrix& device);
    // A faded bitmap (or a container holding just one) laid straight over the target at `alpha`,
    // with the pixels drawing it into a group and painting that would give, at a fraction of the
    // cost (no group surface). False when it must go through a group.
    bool paintFadedBitmap(const DisplayObject& object, const Matrix& device, double alpha);
    // Ends the group begun last and paints it at `alpha` (the matrix as it was when it began).
    void paintGroup(double alpha);
    // What decides the picture of `object` drawn through its filters into the layer (x, y, w, h).
    std::uint64_t lookDigest(const DisplayObject& object, const Matrix& device, const ColorTransform& colors, int x, int y, int w,
                             int h) const;
    // Draws a layer placed by its device offset.
    void paintLayer(cairo_surface_t* layer, double alpha);
    bool beginClippedGroup(const DisplayObject& object, const Matrix& device);
    Matrix maskDevice(const DisplayObject& object, const Matrix& device) const;

    cairo_surface_t* target_;
    cairo_t* cr_;
    double pixelScale_;
    bool smoothing_;
    int targetLeft_ = 0;
    int targetTop_ = 0;
    int targetWidth_;
    int targetHeight_;
};

}  // namespace boltreef::platform::display

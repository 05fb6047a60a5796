#include "platform/display/PolylineShape.h"

#include <algorithm>
#include <cmath>

#include "platform/display/PictureDigest.h"
#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

void PolylineShape::setStyle(double thickness, std::uint32_t rgb, double alpha) {
    thickness_ = thickness;
    color_ = rgb;
    lineAlpha_ = alpha;
}

std::uint64_t PolylineShape::contentVersion() const {
    PictureDigest digest;
    digest.add(thickness_);
    digest.add(static_cast<std::uint64_t>(color_));
    digest.add(lineAlpha_);
    digest.add(static_cast<std::uint64_t>(points_.size()));
    for (const Point& p : points_) {
        digest.add(p.x);
        digest.add(p.y);
    }
    return digest.value();
}

std::optional<Rectangle> PolylineShape::contentBounds() const {
    if (points_.empty()) return std::nullopt;
    const Rectangle around = Rectangle::around(points_);
    const double half = thickness_ / 2;
    return Rectangle{around.x - half, around.y - half, around.width + thickness_, around.height + thickness_};
}

// Straight onto the pixels when the transform keeps circles round (a turn and one scale): Cairo's
// stroke goes through its general compositing row by row, several times dearer, in the page
// above all, and rounds its edges differently in a part of the frame than in the whole.
bool PolylineShape::strokeDirect(Renderer& renderer, const Matrix& device) const {
    const double scaleX = std::hypot(device.a, device.b), scaleY = std::hypot(device.c, device.d);
    if (!(std::abs(scaleX - scaleY) <= 1e-9 * scaleX && std::abs(device.a * device.c + device.b * device.d) <= 1e-9 * scaleX * scaleY)) {
        return false;
    }
    PixelBuffer target{};
    int originX = 0, originY = 0;
    Renderer::PixelBox clip{};
    if (!renderer.directTarget(target, originX, originY, &clip)) return false;
    devicePoints_.clear();
    for (const Point& p : points_) devicePoints_.push_back(device.transformPoint(p));
    raster_.stroke(devicePoints_, thickness_ * scaleX, color_, lineAlpha_, target, originX, originY,
                   {clip.left, clip.top, clip.right, clip.bottom});
    renderer.markWritten();
    return true;
}

void PolylineShape::renderContent(Renderer& renderer, const Matrix& device) const {
    if (points_.empty()) return;
    if (strokeDirect(renderer, device)) return;
    cairo_t* cr = renderer.cairo();
    Renderer::setMatrix(cr, device);
    cairo_new_path(cr);
    cairo_move_to(cr, points_.front().x, points_.front().y);
    // A lone point still shows as a dot of the line's width.
    if (points_.size() == 1) cairo_line_to(cr, points_.front().x, points_.front().y);
    for (std::size_t i = 1; i < points_.size(); ++i) cairo_line_to(cr, points_[i].x, points_[i].y);
    cairo_set_line_width(cr, thickness_);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, ((color_ >> 16) & 0xFF) / 255.0, ((color_ >> 8) & 0xFF) / 255.0, (color_ & 0xFF) / 255.0,
                          lineAlpha_);
    cairo_stroke(cr);
}

}  // namespace boltreef::platform::display

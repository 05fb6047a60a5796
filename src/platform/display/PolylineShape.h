#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/LineRaster.h"
#include "platform/display/Point.h"

namespace boltreef::platform::display {

// One polyline stroked in a single colour with round caps and joins, for lines redrawn on every
// tick: its points live in a buffer that keeps its room, so redrawing allocates nothing once the
// buffer is as long as the longest line. The whole line has one opacity where it crosses itself.
class PolylineShape : public DisplayObject {
public:
    explicit PolylineShape(std::size_t capacity = 256) {
        points_.reserve(capacity);
        devicePoints_.reserve(capacity);
    }

    void setStyle(double thickness, std::uint32_t rgb, double alpha);
    double thickness() const { return thickness_; }
    std::uint32_t color() const { return color_; }
    double lineAlpha() const { return lineAlpha_; }

    void clear() { points_.clear(); }
    void lineTo(double x, double y) { points_.push_back({x, y}); }
    const std::vector<Point>& points() const { return points_; }

    const PolylineShape* asPolyline() const override { return this; }
    std::optional<Rectangle> contentBounds() const override;
    // The same points in the same style draw the same line: redrawn every tick, it is still
    // known as unchanged while it stays put.
    std::uint64_t contentVersion() const override;
    void renderContent(Renderer& renderer, const Matrix& device) const override;

private:
    bool strokeDirect(Renderer& renderer, const Matrix& device) const;

    std::vector<Point> points_;
    // Drawing's working room, kept between frames.
    mutable std::vector<Point> devicePoints_;
    mutable LineRaster raster_;
    double thickness_ = 1;
    std::uint32_t color_ = 0;
    double lineAlpha_ = 1;
};

}  // namespace boltreef::platform::display

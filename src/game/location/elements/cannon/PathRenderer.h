#pragma once
#include <memory>

#include "common/geometry/Vector2.h"
#include "engine/rendering/DisplayObjectRenderer.h"

namespace boltreef::platform::display {
class PolylineShape;
}

namespace boltreef::game::location::elements::cannon {

// The white line that shows where a shot will fly: the positions the physics will give the shot,
// one per step of 0.05 s, until the line is `endDistance` long.
class PathRenderer : public engine::rendering::DisplayObjectRenderer {
public:
    using Vector2 = common::geometry::Vector2;

    static constexpr double THICKNESS = 8;
    static constexpr std::uint32_t COLOR = 0xFFFFFF;
    static constexpr double ALPHA = 0.5;
    static constexpr double TIME_STEP = 0.05;  // seconds: the world's step

    PathRenderer();

    std::string_view className() const override { return "PathRenderer"; }

    double endDistance() const { return endDistance_; }
    void setEndDistance(double distance) { endDistance_ = distance; }

    // Replaces the drawing with the flight from `start` at `velocity` (pixels per second) under
    // `gravity` (pixels per second squared).
    void drawPath(const Vector2& start, const Vector2& velocity, const Vector2& gravity);
    const platform::display::PolylineShape& line() const { return *line_; }

private:
    explicit PathRenderer(std::shared_ptr<platform::display::PolylineShape> line);

    std::shared_ptr<platform::display::PolylineShape> line_;
    double endDistance_ = 1000;
};

}  // namespace boltreef::game::location::elements::cannon

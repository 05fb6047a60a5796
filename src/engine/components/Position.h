#pragma once
#include <string>

#include "common/geometry/PointLike.h"
#include "common/geometry/Vector2.h"

namespace boltreef::engine::components {

// Where an actor is, in stage pixels. One instance is shared (std::shared_ptr)
// by the actor's body, which writes it after each physics step, and its renderers.
class Position {
public:
    double x = 0;
    double y = 0;

    Position() = default;
    Position(double xValue, double yValue) : x(xValue), y(yValue) {}

    // From a display object's x() and y().
    template <common::geometry::HasXYAccessors T>
    static Position fromDisplayObject(const T& object) {
        return {static_cast<double>(object.x()), static_cast<double>(object.y())};
    }
    template <common::geometry::PointLike P>
    static Position fromPoint(const P& point) {
        return {common::geometry::pointX(point), common::geometry::pointY(point)};
    }

    template <common::geometry::PointLike P>
    void applyPoint(const P& point) {
        x = common::geometry::pointX(point);
        y = common::geometry::pointY(point);
    }
    common::geometry::Vector2 toPoint() const { return {x, y}; }

    // "Position[x, y]"
    std::string toString() const;

    bool operator==(const Position&) const = default;
};

}  // namespace boltreef::engine::components

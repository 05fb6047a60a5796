#pragma once
#include <vector>

#include "platform/display/Point.h"

namespace boltreef::platform::display {

// An axis-aligned rectangle; width and height may be 0 (an empty rectangle).
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool contains(const Point& p) const { return contains(p.x, p.y); }
    bool operator==(const Rectangle& o) const = default;

    // Smallest rectangle holding both; an empty side is ignored.
    Rectangle unionWith(const Rectangle& other) const;
    Rectangle intersection(const Rectangle& other) const;
    bool intersects(const Rectangle& other) const { return !intersection(other).isEmpty(); }
    // Grows the rectangle to hold the point.
    void include(const Point& p);
    // The smallest rectangle holding the points (empty when there are none).
    static Rectangle around(const std::vector<Point>& points);
    static Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }
};

}  // namespace boltreef::platform::display

#pragma once
#include <cmath>

namespace boltreef::platform::display {

// A point in some display object's coordinates (stage units unless said otherwise).
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    bool operator==(const Point& o) const = default;
    double length() const { return std::hypot(x, y); }
};

}  // namespace boltreef::platform::display

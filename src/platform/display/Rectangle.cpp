/*
 * Combines and measures rectangles by comparing their edges with min and max, then turning the
 * four chosen edges back into a position and size through fromEdges.
 */
#include "platform/display/Rectangle.h"

#include <algorithm>

namespace boltreef::platform::display {

Rectangle Rectangle::unionWith(const Rectangle& other) const {
    // When both are empty the result is this rectangle, with its own position.
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    return fromEdges(std::min(left(), other.left()), std::min(top(), other.top()), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rectangle Rectangle::intersection(const Rectangle& other) const {
    double l = std::max(left(), other.left());
    double t = std::max(top(), other.top());
    double r = std::min(right(), other.right());
    double b = std::min(bottom(), other.bottom());
    // Edges that merely touch count as no overlap and give the default rectangle at (0, 0).
    if (r <= l || b <= t) return {};
    return fromEdges(l, t, r, b);
}

Rectangle Rectangle::around(const std::vector<Point>& points) {
    if (points.empty()) return {};
    double l = points.front().x, r = l, t = points.front().y, b = t;
    for (const Point& p : points) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    return fromEdges(l, t, r, b);
}

// An empty rectangle's corner still counts, unlike in unionWith: including (5, 5) in a default one
// spans 0 to 5.
void Rectangle::include(const Point& p) {
    double l = std::min(left(), p.x);
    double t = std::min(top(), p.y);
    double r = std::max(right(), p.x);
    double b = std::max(bottom(), p.y);
    *this = fromEdges(l, t, r, b);
}

}  // namespace boltreef::platform::display

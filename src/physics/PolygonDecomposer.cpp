/*
 * Splits an outline in engine units into convex counter-clockwise pieces that Box2D takes as
 * polygon shapes, or reports why it cannot. decompose first drops surplus points, then makes the
 * winding counter-clockwise, then rejects crossing edges; the later helpers rely on that order. A
 * convex outline is used whole or cut into a fan, while other outlines are cut into triangles by
 * ear clipping and merged greedily across shared edges. Pieces the engine would refuse are left
 * out, and an error is set when none remains.
 */
#include "physics/PolygonDecomposer.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_settings.h>

namespace boltreef::physics {

namespace {

// Points closer than this are one point to the engine (it welds them), in engine units.
constexpr double WELD_DISTANCE = 0.5 * b2_linearSlop;
// Pieces below this doubled area (engine units^2) are too thin for the engine's mass computation.
constexpr double MIN_AREA2 = 1e-5;

// Double-precision copy of a float vertex, so that cross products and areas lose less to rounding;
// toBox narrows back at the end.
struct P {
    double x, y;
};

// Twice the signed area of the triangle o, a, b: positive when the path turns counter-clockwise (x
// right, y up), 0 when the points are in line. For (0,0), (1,0), (0,1) it is 1.
double cross(const P& o, const P& a, const P& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double distance(const P& a, const P& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Shoelace sum, twice the signed area: 2 for a counter-clockwise unit square, -2 for a clockwise
// one, 0 for an empty list.
double area2(const std::vector<P>& poly) {
    double sum = 0;
    for (std::size_t i = 0, n = poly.size(); i < n; ++i) {
        const P& a = poly[i];
        const P& b = poly[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Demands a strict left turn at each corner, so a clockwise outline or one with a straight corner
// fails. It looks at turns alone, and a five-pointed star drawn in one stroke would pass;
// decompose therefore calls simple first.
bool convex(const std::vector<P>& poly) {
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) <= 0) return false;
    }
    return true;
}

int orientation(const P& a, const P& b, const P& c) {
    double v = cross(a, b, c);
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// A bounding-box test, which is valid only for a point already known to be in line with a and b.
bool onSegment(const P& a, const P& b, const P& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Touching counts as intersecting. The first test finds segments whose ends lie on different sides
// of each other, such as (0,0)-(2,2) and (0,2)-(2,0); the second covers segments in one line that
// overlap.
bool segmentsIntersect(const P& a, const P& b, const P& c, const P& d) {
    int o1 = orientation(a, b, c), o2 = orientation(a, b, d), o3 = orientation(c, d, a), o4 = orientation(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d)) ||
           (o3 == 0 && onSegment(c, d, a)) || (o4 == 0 && onSegment(c, d, b));
}

// Compares the pairs of edges that are not neighbours, so the cost grows with the square of the
// vertex count. Edges folding back on a neighbour are left to clean, which removes such spikes as
// collinear.
bool simple(const std::vector<P>& poly) {
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbouring edges share a vertex
            if (segmentsIntersect(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n])) return false;
        }
    }
    return true;
}

// Drops repeated and collinear points; repeats until stable.
std::vector<P> clean(std::vector<P> poly) {
    bool changed = true;
    while (changed && poly.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < poly.size() && poly.size() >= 3; ++i) {
            const std::size_t n = poly.size();
            const P& prev = poly[(i + n - 1) % n];
            const P& cur = poly[i];
            const P& next = poly[(i + 1) % n];
            // |cross| / span is the distance of cur from the line through prev and next. The lower
            // bound on span prevents a division by zero when prev and next coincide, as at the tip
            // of a spike.
            const double span = std::max(distance(prev, next), WELD_DISTANCE);
            if (distance(prev, cur) < WELD_DISTANCE || std::abs(cross(prev, cur, next)) / span < WELD_DISTANCE * 0.01) {
                poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // Erasing invalidates the references and gives the points on both sides new
                // neighbours, so the scan starts over.
                break;
            }
        }
    }
    return poly;
}

// Needs a counter-clockwise triangle. Its border counts as inside, so a vertex touching the cut
// also blocks an ear.
bool insideTriangle(const P& a, const P& b, const P& c, const P& p) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon; triangles as index triples.
std::vector<std::vector<std::size_t>> triangulate(const std::vector<P>& poly) {
    // The outline still to be cut, as indices in order. Indices let tryMerge recognise a shared
    // edge exactly, without comparing coordinates.
    std::vector<std::size_t> remaining(poly.size());
    for (std::size_t i = 0; i < poly.size(); ++i) remaining[i] = i;
    std::vector<std::vector<std::size_t>> triangles;
    while (remaining.size() > 3) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            const P &a = poly[ia], &b = poly[ib], &c = poly[ic];
            if (cross(a, b, c) <= 0) continue;  // reflex corner
            bool empty = true;
            for (std::size_t k : remaining) {
                if (k == ia || k == ib || k == ic) continue;
                if (insideTriangle(a, b, c, poly[k])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            // The order previous, tip, next keeps the triangle counter-clockwise. Each cut removes
            // one vertex, so n vertices give n - 2 triangles.
            triangles.push_back({ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return {};  // numerically stuck: give up rather than loop
    }
    triangles.push_back(remaining);
    return triangles;
}

std::vector<P> toPoints(const std::vector<std::size_t>& indices, const std::vector<P>& poly) {
    std::vector<P> out;
    out.reserve(indices.size());
    for (std::size_t i : indices) out.push_back(poly[i]);
    return out;
}

// Joins two index polygons over a shared edge when the result is convex and small enough.
bool tryMerge(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b, const std::vector<P>& poly,
              std::vector<std::size_t>& merged) {
    // The two ends of the shared edge are counted once: two triangles give 3 + 3 - 2 = 4 vertices.
    if (a.size() + b.size() - 2 > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::size_t u = a[i], v = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both pieces run counter-clockwise, so they pass along a shared edge in opposite
            // directions: u to v in a is v to u in b.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            // a from v around to u, then b's vertices strictly between u and v.
            merged.clear();
            // For a = {0,1,2} and b = {0,2,3} the shared edge has u = 2 and v = 0, giving 0, 1, 2
            // from a and then 3 from b.
            for (std::size_t k = 0; k < a.size(); ++k) merged.push_back(a[(i + 1 + k) % a.size()]);
            for (std::size_t k = 2; k < b.size(); ++k) merged.push_back(b[(j + k) % b.size()]);
            // `merged` is filled even when the result is not convex, so the caller may use it only
            // after true.
            return convex(toPoints(merged, poly));
        }
    }
    return false;
}

// The engine welds points closer than WELD_DISTANCE and refuses a piece left with fewer than three.
bool engineAccepts(const std::vector<P>& piece) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        for (std::size_t j = i + 1; j < piece.size(); ++j) {
            // The extra one percent leaves room for the rounding to float in toBox.
            if (distance(piece[i], piece[j]) < WELD_DISTANCE * 1.01) return false;
        }
    }
    // The area is signed, so a clockwise piece is refused as well.
    return area2(piece) >= MIN_AREA2;
}

PolygonDecomposer::Polygon toBox(const std::vector<P>& poly) {
    PolygonDecomposer::Polygon out;
    out.reserve(poly.size());
    for (const P& p : poly) out.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    return out;
}

}  // namespace

double PolygonDecomposer::signedArea2(const Polygon& vertices) {
    std::vector<P> poly;
    for (const b2Vec2& v : vertices) poly.push_back({v.x, v.y});
    return area2(poly);
}

// Expects counter-clockwise vertices; a clockwise convex outline yields false.
bool PolygonDecomposer::isConvex(const Polygon& ccwVertices) {
    std::vector<P> poly;
    for (const b2Vec2& v : ccwVertices) poly.push_back({v.x, v.y});
    return convex(poly);
}

PolygonDecomposer::Result PolygonDecomposer::decompose(const Polygon& vertices) {
    Result result;
    if (vertices.size() < 3) {
        result.error = "fewer than 3 vertices (" + std::to_string(vertices.size()) + ")";
        return result;
    }
    std::vector<P> poly;
    poly.reserve(vertices.size());
    for (const b2Vec2& v : vertices) {
        // Must come before the geometry: comparisons with NaN are false, so a NaN area would slip
        // past the size test below.
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            result.error = "vertex is not a finite number";
            return result;
        }
        poly.push_back({v.x, v.y});
    }
    poly = clean(std::move(poly));
    // Opposite loops cancel out, so the bow tie (0,0), (1,1), (1,0), (0,1) has area 0 and ends
    // here rather than at the crossing test.
    if (poly.size() < 3 || std::abs(area2(poly)) < MIN_AREA2) {
        result.error = "outline has no area";
        return result;
    }
    // convex, triangulate and engineAccepts all expect counter-clockwise order.
    if (area2(poly) < 0) std::reverse(poly.begin(), poly.end());
    if (!simple(poly)) {
        result.error = "edges cross each other";
        return result;
    }

    const std::size_t maxVertices = b2_maxPolygonVertices;
    if (convex(poly)) {
        if (poly.size() <= maxVertices) {
            if (engineAccepts(poly)) result.pieces.push_back(toBox(poly));
        } else {
            // Fan around vertex 0: each piece takes vertex 0 and up to seven consecutive others.
            for (std::size_t start = 1; start + 1 < poly.size(); start += maxVertices - 2) {
                // Successive pieces share a vertex, so no gap is left. With 10 vertices and a
                // limit of 8 the step is 6: the pieces are 0 to 7, then 0, 7, 8, 9.
                std::vector<P> piece{poly[0]};
                for (std::size_t k = start; k < poly.size() && piece.size() < maxVertices; ++k) piece.push_back(poly[k]);
                if (engineAccepts(piece)) result.pieces.push_back(toBox(piece));
            }
        }
        if (result.pieces.empty()) result.error = "outline is too small for the engine";
        return result;
    }

    std::vector<std::vector<std::size_t>> parts = triangulate(poly);
    if (parts.empty()) {
        result.error = "outline could not be split into convex pieces";
        return result;
    }
    std::vector<std::size_t> merged;
    // Each merge removes one part and restarts the scan, so the loop ends. The L (0,0), (2,0),
    // (2,1), (1,1), (1,2), (0,2) gives four triangles, which merge into the quads 0,1,2,3 and
    // 5,0,3,4. The result depends on the scan order and need not be the smallest number of pieces.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < parts.size() && !changed; ++i) {
            for (std::size_t j = i + 1; j < parts.size() && !changed; ++j) {
                if (tryMerge(parts[i], parts[j], poly, merged)) {
                    parts[i] = merged;
                    // j is greater than i, so erasing it leaves parts[i] in place.
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
                    changed = true;
                }
            }
        }
    }
    for (const auto& part : parts) {
        std::vector<P> piece = toPoints(part, poly);
        if (engineAccepts(piece)) result.pieces.push_back(toBox(piece));  // slivers are dropped
    }
    // Reached when each part was a sliver; if some pieces pass, the dropped ones are not reported.
    if (result.pieces.empty()) result.error = "outline has no area";
    return result;
}

}  // namespace boltreef::physics

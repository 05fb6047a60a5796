#pragma once

#include <string>
#include <vector>

#include <box2d/b2_math.h>

namespace boltreef::physics {

// Turns a designer's outline into polygons the engine accepts: convex, 3 to 8 vertices, counter-clockwise
// in engine terms. Larger convex outlines are split into a fan; concave simple outlines are triangulated
// (ear clipping) and the triangles merged back into convex pieces. Outlines with fewer than three distinct
// points, no area or crossing edges are rejected with a reason.
class PolygonDecomposer {
public:
    using Polygon = std::vector<b2Vec2>;

    struct Result {
        std::vector<Polygon> pieces;  // empty when rejected
        std::string error;            // why it was rejected
        bool ok() const { return !pieces.empty(); }
    };

    // Vertices in engine units, in any winding.
    static Result decompose(const Polygon& vertices);

    static bool isConvex(const Polygon& ccwVertices);
    // Twice the signed area (positive for counter-clockwise in engine axes).
    static double signedArea2(const Polygon& vertices);
};

}  // namespace boltreef::physics

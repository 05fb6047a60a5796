/*
 * Checks that an outline is either cut into convex pieces Box2D accepts or rejected with an exact
 * reason. Each accepted case goes through decompose, then every piece is tested by itself and the
 * areas are summed against the outline's. No world or engine is needed, and coordinates are in
 * Box2D units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <box2d/b2_polygon_shape.h>

#include "physics/PolygonDecomposer.h"

namespace boltreef::physics {
namespace {

using Polygon = PolygonDecomposer::Polygon;

// signedArea2 gives twice the area with a sign that depends on the winding, so this works for
// either direction.
double area(const Polygon& polygon) { return std::abs(PolygonDecomposer::signedArea2(polygon)) / 2; }

// Every outline the engine can take: pieces are convex, within the vertex limit, accepted by the engine's
// own validation, and together cover the outline's area exactly once.
TEST(PolygonDecomposerTest, PiecesAreEngineReadyAndKeepTheArea) {
    // minPieces is a lower bound, leaving the cutting method free. For the twenty-gon, each cut
    // adds two vertices, so k pieces share 20 + 2(k - 1); at 8 per piece that needs at least 3.
    struct Case {
        const char* name;
        Polygon outline;
        std::size_t minPieces;
    };
    Polygon comb;  // 4 teeth: 16 vertices, concave
    for (int t = 0; t < 4; ++t) {
        comb.push_back(b2Vec2(t * 2.0f, 0));
        comb.push_back(b2Vec2(t * 2.0f + 1, 0));
        comb.push_back(b2Vec2(t * 2.0f + 1, 2));
        comb.push_back(b2Vec2(t * 2.0f + 2, 2));
    }
    // Moves the loop's last point from (8, 2) to (8, 0), so the outline can run up the right side
    // to (8, 3) and back along y = 3.
    comb.back() = b2Vec2(8, 0);
    comb.push_back(b2Vec2(8, 3));
    comb.push_back(b2Vec2(0, 3));
    Polygon circle20;
    // The angle step is a twentieth of a full turn, on a radius of 2.
    for (int i = 0; i < 20; ++i) circle20.emplace_back(2 * std::cos(i * 0.31415927f), 2 * std::sin(i * 0.31415927f));
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"square with midpoints and a repeat", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"U shape", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 2},
        {"arrow", {{0, 1}, {2, 1}, {2, 0}, {4, 2}, {2, 4}, {2, 3}, {0, 3}}, 2},
        {"twenty-gon", circle20, 3},
        {"comb", comb, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolygonDecomposer::Result result = PolygonDecomposer::decompose(c.outline);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_GE(result.pieces.size(), c.minPieces);
        double total = 0;
        for (const Polygon& piece : result.pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), static_cast<std::size_t>(b2_maxPolygonVertices));
            EXPECT_TRUE(PolygonDecomposer::isConvex(piece));
            b2PolygonShape shape;
            // Set builds its own convex hull and would hide a dent in the piece, which is why
            // convexity and vertex count are checked on the piece first.
            shape.Set(piece.data(), static_cast<int32>(piece.size()));
            EXPECT_TRUE(shape.Validate());
            // Adds the piece's own area, not the hull's: a gap makes the total too small, an
            // overlap too large.
            total += area(piece);
        }
        // The outline's own area, from its cleaned form (the repeats and midpoints add nothing).
        EXPECT_NEAR(total, area(c.outline), 1e-4);
    }
}

TEST(PolygonDecomposerTest, RejectsOutlinesWithAReason) {
    struct Case {
        Polygon outline;
        const char* reason;
    };
    // The reasons are compared whole, including the vertex count. The tiny triangle has three
    // distinct corners but an area of 5e-7, which counts as none. NaN needs its own check because
    // comparisons with it come out false.
    const std::vector<Case> cases = {
        {{}, "fewer than 3 vertices (0)"},
        {{{0, 0}, {1, 1}}, "fewer than 3 vertices (2)"},
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, "outline has no area"},
        {{{0, 0}, {0.001f, 0}, {0, 0.001f}}, "outline has no area"},
        {{{0, 0}, {2, 2}, {2, 0}, {0, 1}}, "edges cross each other"},
        {{{0, 0}, {NAN, 0}, {0, 1}}, "vertex is not a finite number"},
    };
    for (const Case& c : cases) {
        PolygonDecomposer::Result result = PolygonDecomposer::decompose(c.outline);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, c.reason);
    }
}

}  // namespace
}  // namespace boltreef::physics

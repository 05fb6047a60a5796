/*
 * Checks Vector2 arithmetic, its polar and projection methods, its conversions from other point
 * types and its text form. Plain methods leave the vector alone and return a new one, while the
 * Self forms change it and return a reference to it so that calls can be chained. Zero vectors get
 * defined results in place of a division by zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/geometry/Vector2.h"

using boltreef::common::geometry::castToPoint;
using boltreef::common::geometry::Vector2;

namespace {

constexpr double PI = std::numbers::pi;

TEST(Vector2Test, NormalizingZeroKeepsZero) {
    // A zero vector has no direction, so it stays (0, 0) and does not become NaN.
    EXPECT_EQ(Vector2::NULL_VECTOR.normalized(), Vector2(0, 0));
    Vector2 v(3, 4);
    EXPECT_EQ(&v.normalizeSelf(), &v);
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);
}

TEST(Vector2Test, ArithmeticReturnsNewVectorsSelfFormsChangeInPlace) {
    const Vector2 a(1, 2);
    EXPECT_EQ(a.addVector({3, 4}), Vector2(4, 6));
    EXPECT_EQ(a.subtractVector({3, 4}), Vector2(-2, -2));
    EXPECT_EQ(a.scale(2), Vector2(2, 4));
    EXPECT_EQ(a, Vector2(1, 2));

    Vector2 b(1, 2);
    // Step by step: (1, 2) becomes (2, 3), then (6, 9), then (5, 9).
    b.addSelf({1, 1}).scaleSelf(3).subtractSelf({1, 0});
    EXPECT_EQ(b, Vector2(5, 9));
    b.setSelfFrom(a);
    EXPECT_EQ(b, a);
}

TEST(Vector2Test, PolarLengthDotAndProjections) {
    Vector2 p = Vector2::fromPolar(2, PI / 2);
    // The cosine of the nearest double to pi/2 is tiny but not zero, so x is compared with a
    // tolerance.
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_DOUBLE_EQ(p.y, 2);
    EXPECT_DOUBLE_EQ(Vector2(3, 4).length(), 5);
    EXPECT_DOUBLE_EQ(Vector2(3, 4).lengthSquared(), 25);
    EXPECT_DOUBLE_EQ(Vector2(1, 2).dotProduct({3, 4}), 11);
    // The dot product 30 divided by the target's length 10 gives 3.
    EXPECT_DOUBLE_EQ(Vector2(3, 4).scalarProjectionTo({10, 0}), 3);
    // The target's own direction does not matter: the dot product -8 over the squared length 4 is
    // -2, and -2 times (0, -2) is (0, 4).
    EXPECT_EQ(Vector2(3, 4).vectorProjectionTo({0, -2}), Vector2(0, 4));
}

TEST(Vector2Test, AngleBetweenVectorsIsUnsignedAndNeverNaN) {
    EXPECT_DOUBLE_EQ(Vector2(1, 0).getAngle({0, 1}), PI / 2);
    EXPECT_DOUBLE_EQ(Vector2(1, 0).getAngle({0, -1}), PI / 2);
    EXPECT_DOUBLE_EQ(Vector2(1, 0).getAngle({-2, 0}), PI);
    // Parallel vectors whose cosine rounds just above 1.
    EXPECT_EQ(Vector2(0.1, 0.7).getAngle({0.3, 2.1}), 0.0);
    // An angle or projection involving a zero vector is defined as 0.
    EXPECT_EQ(Vector2(0, 0).getAngle({1, 0}), 0.0);
    EXPECT_EQ(Vector2(1, 1).scalarProjectionTo({0, 0}), 0.0);
}

// Offers its coordinates as methods, while Plain below has integer fields; the same conversion
// must accept both.
struct DisplayLike {
    double x() const { return 12.5; }
    double y() const { return -3; }
};

TEST(Vector2Test, PointsComeFromFieldsOrAccessors) {
    struct Plain {
        int x = 2;
        int y = 5;
    };
    EXPECT_EQ(castToPoint(Plain{}), Vector2(2, 5));
    EXPECT_EQ(Vector2::fromPoint(DisplayLike{}), Vector2(12.5, -3));
}

TEST(Vector2Test, TextForm) {
    EXPECT_EQ(Vector2(3, -0.5).toString(), "Vector2(3, -0.5)");
    EXPECT_EQ(Vector2().toString(), "Vector2(0, 0)");
    // Large values are written out in full, not as 1e+05, and 0.1 shows no rounding digits.
    EXPECT_EQ(Vector2(0.1, 100000).toString(), "Vector2(0.1, 100000)");
}

}  // namespace

/*
 * Checks the angle, range and sign helpers of MathUtil and the random numbers they draw on. Angles
 * are in radians, and the cases concentrate on boundaries: vertical and zero offsets, exact
 * multiples of pi, and ranges whose limits are reversed. The random tests use fixed seeds, so they
 * give the same result on every run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/geometry/MathUtil.h"
#include "common/geometry/Vector2.h"
#include "common/utils/Random.h"

using boltreef::common::geometry::MathUtil;
using boltreef::common::geometry::Vector2;
using boltreef::common::utils::Random;

namespace {

constexpr double PI = MathUtil::PI;

TEST(MathUtilTest, GetAngleTreatsVerticalAndZeroOffsetsAsStraightUpOrDown) {
    // The angle runs from the first point to the second. With equal x only the sign of the y
    // offset counts: 9 - 4 is positive and gives pi/2, while a zero offset falls on the negative
    // side with -pi/2.
    EXPECT_DOUBLE_EQ(MathUtil::getAngle(Vector2(0, 0), Vector2(0, 0)), -PI / 2);
    EXPECT_DOUBLE_EQ(MathUtil::getAngle(Vector2(3, 4), Vector2(3, 9)), PI / 2);
    EXPECT_DOUBLE_EQ(MathUtil::getAngle(Vector2(3, 4), Vector2(3, -9)), -PI / 2);
    EXPECT_DOUBLE_EQ(MathUtil::getAngle(Vector2(0, 0), Vector2(-1, 0)), PI);
    EXPECT_DOUBLE_EQ(MathUtil::getAngle(Vector2(0, 0), Vector2(1, 1)), PI / 4);
}

struct AngleCase {
    double input;
    double expected;
};

TEST(MathUtilTest, NormalizeAngleKeepsSignAndFoldsIntoMinusPiPi) {
    // Whole turns are dropped first, keeping the sign, and a remainder beyond pi is then moved by
    // one turn. For 7pi/2 the remainder is 3pi/2, and subtracting 2pi gives -pi/2.
    const AngleCase cases[] = {
        {3 * PI, PI},  // a remainder of exactly pi is left alone
        {-3 * PI, -PI},
        {0.5, 0.5},
        {2 * PI + 0.5, 0.5},
        {PI + 0.5, 0.5 - PI},
        {-PI - 0.5, PI - 0.5},
        {7 * PI / 2, -PI / 2},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MathUtil::normalizeAngle(c.input), c.expected, 1e-12) << "angle " << c.input;
    }
}

TEST(MathUtilTest, AngleDiffTakesTheShortWayRound) {
    struct Case {
        double a, b, expected;
    };
    // The result is b minus a, folded like a single angle. From 0.1 to 2pi - 0.1 the raw
    // difference is 2pi - 0.2, which folds to -0.2; from 5pi to 0 it is -5pi, which folds to -pi
    // and keeps its sign.
    const Case cases[] = {
        {0.1, 2 * PI - 0.1, -0.2},
        {2 * PI - 0.1, 0.1, 0.2},
        {0, PI / 2, PI / 2},
        {-PI / 2, PI / 4, 3 * PI / 4},
        {5 * PI, 0, -PI},
        {-0.1, 0.1, 0.2},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MathUtil::angleDiff(c.a, c.b), c.expected, 1e-12) << c.a << " -> " << c.b;
    }
}

TEST(MathUtilTest, ClaimRangeChecksMinBeforeMax) {
    // Here the minimum 10 lies above the maximum 0. Since 5 is below the minimum, 10 is returned
    // before the maximum is looked at.
    EXPECT_EQ(MathUtil::claimRange(5, 10, 0), 10);
    EXPECT_EQ(MathUtil::claimRange(-1, 0, 10), 0);
    EXPECT_EQ(MathUtil::claimRange(11, 0, 10), 10);
    EXPECT_EQ(MathUtil::claimRange(4, 0, 10), 4);
}

TEST(MathUtilTest, SignDistanceAndConversions) {
    EXPECT_EQ(MathUtil::sign(-0.001), -1);
    EXPECT_EQ(MathUtil::sign(0), 0);
    EXPECT_EQ(MathUtil::sign(7), 1);
    // The distance is left squared: 3 * 3 + 4 * 4 = 25, not 5.
    EXPECT_DOUBLE_EQ(MathUtil::distance2(Vector2(1, 1), Vector2(4, 5)), 25);
    EXPECT_DOUBLE_EQ(MathUtil::radiansToDegrees(PI), 180);
    EXPECT_DOUBLE_EQ(MathUtil::degreesToRadians(90), PI / 2);
}

TEST(MathUtilTest, RandomIntCoversBothEndsAndNothingElse) {
    Random random(42);
    std::set<int> seen;
    // With five possible values, 2000 draws are plenty to meet each one, and the set would also
    // expose a value outside the range.
    for (int i = 0; i < 2000; ++i) seen.insert(MathUtil::randomInt(-2, 2, random));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(MathUtilTest, RandomIsSeedableAndBelowOne) {
    Random a(7);
    Random b(7);
    for (int i = 0; i < 1000; ++i) {
        double value = a.next();
        EXPECT_EQ(value, b.next());
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

}  // namespace

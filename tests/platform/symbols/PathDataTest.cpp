#include "platform/symbols/PathData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace boltreef::platform::symbols {
namespace {

using Op = PathCommand::Op;

TEST(PathData, RelativeAndShorthandCommandsBecomeAbsolute) {
    const auto path = PathData::parse("m10,10 h5 v5 l-5,0 z M 0 0 L 1 1 2 2");
    ASSERT_EQ(path.size(), 8u);
    EXPECT_EQ(path[0].op, Op::MoveTo);
    EXPECT_DOUBLE_EQ(path[1].x, 15);
    EXPECT_DOUBLE_EQ(path[1].y, 10);
    EXPECT_DOUBLE_EQ(path[2].y, 15);
    EXPECT_DOUBLE_EQ(path[3].x, 10);
    EXPECT_EQ(path[4].op, Op::Close);
    // Extra pairs after L (and after M) are further lines.
    EXPECT_EQ(path[7].op, Op::LineTo);
    EXPECT_DOUBLE_EQ(path[7].x, 2);
}

TEST(PathData, SmoothCurvesReflectThePreviousControlPoint) {
    const auto path = PathData::parse("M0 0 C 0 10 10 10 10 0 S 20 -10 20 0 Q 25 5 30 0 T 40 0");
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[2].op, Op::CubicTo);
    EXPECT_DOUBLE_EQ(path[2].x1, 10);
    EXPECT_DOUBLE_EQ(path[2].y1, -10);
    EXPECT_EQ(path[4].op, Op::QuadTo);
    EXPECT_DOUBLE_EQ(path[4].x1, 35);
    EXPECT_DOUBLE_EQ(path[4].y1, -5);
}

TEST(PathData, ArcsBecomeCubicsEndingOnTheEndPoint) {
    // Half circle of radius 10 from (-10, 0) to (10, 0), then compact flags "0110 0".
    const auto path = PathData::parse("M -10 0 A 10 10 0 0 1 10 0 a5 5 0 0110 0");
    ASSERT_GE(path.size(), 3u);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_EQ(path[i].op, Op::CubicTo);
    EXPECT_DOUBLE_EQ(path.back().x, 20);
    EXPECT_DOUBLE_EQ(path.back().y, 0);
    // The first half circle passes the top (sweep on, y down): its middle is near (0, -10).
    EXPECT_NEAR(path[1].x, 0, 1e-9);
    EXPECT_NEAR(path[1].y, -10, 1e-9);
}

TEST(PathData, DegenerateArcsEndOnTheirEndPointWithFiniteCurves) {
    struct Case {
        const char* data;
        double endX;
        std::size_t commands;  // 0: any number
        double farthestY;      // largest |y| the curve's end points reach
    };
    const Case cases[] = {
        {"M0 0 A1 1 0 0 1 1e-300 0", 1e-300, 0, 0},      // chord far shorter than the radii
        {"M0 0 A1 1 0 1 1 1e-300 0", 1e-300, 5, 2},      // ... as a large arc: a full turn of radius 1
        {"M0 0 A1e-300 1e-300 0 0 1 100 0", 100, 3, 50},  // radii too small: scaled up to a half circle
        {"M0 0 A1 1e308 0 1 1 1e3 0", 1000, 2, 0},       // scaled radii beyond doubles: the chord
        {"M0 0 A0 5 0 0 1 10 0", 10, 2, 0},               // zero radius: a line
        {"M5 0 A3 3 0 0 1 5 0 L 6 0", 6, 2, 0},           // zero chord: draws nothing, the line follows
    };
    for (const Case& c : cases) {
        const auto path = PathData::parse(c.data);
        if (c.commands != 0) {
            EXPECT_EQ(path.size(), c.commands) << c.data;
        }
        double farthest = 0;
        for (const PathCommand& command : path) {
            for (double v : {command.x1, command.y1, command.x2, command.y2, command.x, command.y})
                EXPECT_TRUE(std::isfinite(v)) << c.data;
            farthest = std::max(farthest, std::fabs(command.y));
        }
        EXPECT_EQ(path.back().x, c.endX) << c.data;
        EXPECT_EQ(path.back().y, 0) << c.data;
        EXPECT_NEAR(farthest, c.farthestY, 1e-9) << c.data;
    }
    EXPECT_EQ(PathData::parse("M0 0 A1 1e308 0 1 1 1e3 0")[1].op, Op::LineTo);
}

TEST(PathData, RejectsMalformedData) {
    for (const char* bad : {"", "L 0 0", "M 0", "M 0 0 X 1 1", "M 0 0 L 1 abc", "M 0 0 Z 5 5", "M 0 0 A 1 1 0 2 0 1 1",
                            "M 0 0 L +-5 0", "M0 0 A1 1e308 0 1 1 1e3 0 1e308", "M 1e308 0 l 1e308 0"}) {
        EXPECT_THROW(PathData::parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace boltreef::platform::symbols

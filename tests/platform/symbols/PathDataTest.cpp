#include "platform/symbols/PathData.h"

#include <gtest/gtest.h>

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

TEST(PathData, RejectsMalformedData) {
    for (const char* bad : {"", "L 0 0", "M 0", "M 0 0 X 1 1", "M 0 0 L 1 abc", "M 0 0 Z 5 5", "M 0 0 A 1 1 0 2 0 1 1"}) {
        EXPECT_THROW(PathData::parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace boltreef::platform::symbols

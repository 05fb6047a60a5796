/*
 * Checks the small value types that place a picture: facing, position, rotation and size. Facings
 * are computed from an offset or from two points, with y growing downwards, and left ones can be
 * mirrored to the right. Positions convert to and from anything that offers a point. The final
 * test shows why a position is shared by pointer: one write reaches all its holders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "common/geometry/Vector2.h"
#include "engine/components/Direction8.h"
#include "engine/components/Position.h"
#include "engine/components/Rotation.h"
#include "engine/components/Size.h"

using boltreef::common::geometry::Vector2;
using namespace boltreef::engine::components;

namespace {

TEST(Direction8Test, OffsetsMapToTheNearestOfEightFacings) {
    struct Case {
        double dx, dy;
        int expected;
    };
    // Each facing covers 45 degrees, 22.5 to either side of its axis. The offset (10, -3) is about
    // 17 degrees above right and so still counts as right.
    const Case cases[] = {
        {0, -1, Direction8::UP},
        {1, -1, Direction8::RIGHT_UP},
        {1, 0, Direction8::RIGHT},
        {1, 1, Direction8::RIGHT_DOWN},
        {0, 1, Direction8::DOWN},
        {-1, 1, Direction8::LEFT_DOWN},
        {-1, 0, Direction8::LEFT},
        {-1, -1, Direction8::LEFT_UP},
        {-0.1, -10, Direction8::UP},  // rounds to 8, wraps to up
        {10, -3, Direction8::RIGHT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Direction8::calculateFromCoords(c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
    }
    // The offset runs from the first point to the second: 4 - 5 = -1 across, which is left.
    EXPECT_EQ(Direction8::calculateFromPoints(Vector2(5, 5), Position(4, 5)), Direction8::LEFT);
}

TEST(Direction8Test, RightDirectionMirrorsOnlyLeftFacings) {
    EXPECT_EQ(Direction8::getRightDirection(Direction8::LEFT_UP), Direction8::RIGHT_UP);
    EXPECT_EQ(Direction8::getRightDirection(Direction8::LEFT), Direction8::RIGHT);
    EXPECT_EQ(Direction8::getRightDirection(Direction8::LEFT_DOWN), Direction8::RIGHT_DOWN);
    for (int d : {Direction8::UP, Direction8::RIGHT_UP, Direction8::RIGHT, Direction8::RIGHT_DOWN, Direction8::DOWN}) {
        EXPECT_EQ(Direction8::getRightDirection(d), d);
    }
}

TEST(TransformComponentsTest, DefaultsAndTextForms) {
    EXPECT_EQ(Position().toString(), "Position[0, 0]");
    EXPECT_EQ(Position(1.5, -2).toString(), "Position[1.5, -2]");
    EXPECT_EQ(Rotation().toString(), "Rotation[0]");
    EXPECT_EQ(Size().toString(), "Size[1, 1]");
    EXPECT_EQ(Direction8().toString(), "Direction8[4]");
}

TEST(TransformComponentsTest, RotationDegreesRoundTrip) {
    Rotation r = Rotation::fromDegrees(90);
    // The stored value is in radians; degrees are converted on the way in and out.
    EXPECT_DOUBLE_EQ(r.value, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(r.degrees(), 90);
}

// Offers x() and y() and nothing more, which shows that the conversions need no real display
// class.
struct FakeDisplayObject {
    double x() const { return 30; }
    double y() const { return 40; }
};

TEST(TransformComponentsTest, PositionFromDisplayObjectPointAndBack) {
    EXPECT_EQ(Position::fromDisplayObject(FakeDisplayObject{}), Position(30, 40));
    Position p = Position::fromPoint(Vector2(1, 2));
    EXPECT_EQ(p.toPoint(), Vector2(1, 2));
    p.applyPoint(FakeDisplayObject{});
    EXPECT_EQ(p, Position(30, 40));
}

TEST(TransformComponentsTest, BodyAndRenderersSharingAPositionSeeOneValue) {
    auto shared = std::make_shared<Position>(10, 20);
    struct Holder {
        std::shared_ptr<Position> position;
    };
    Holder body{shared}, front{shared}, back{shared};
    // applyPoint writes into the existing object; giving body a new Position instead would leave
    // front and back at the old place.
    body.position->applyPoint(Vector2(7, 8));
    EXPECT_EQ(*front.position, Position(7, 8));
    EXPECT_EQ(back.position->x, 7);
}

}  // namespace

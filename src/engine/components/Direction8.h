#pragma once
#include <string>

#include "common/geometry/PointLike.h"

namespace boltreef::engine::components {

// One of eight facings, numbered clockwise from up.
class Direction8 {
public:
    static constexpr int UP = 0;
    static constexpr int RIGHT_UP = 1;
    static constexpr int RIGHT = 2;
    static constexpr int RIGHT_DOWN = 3;
    static constexpr int DOWN = 4;
    static constexpr int LEFT_DOWN = 5;
    static constexpr int LEFT = 6;
    static constexpr int LEFT_UP = 7;

    int value = DOWN;

    Direction8() = default;
    explicit Direction8(int direction) : value(direction) {}

    // The facing nearest to the offset (dx, dy), in stage coordinates (y down).
    static int calculateFromCoords(double dx, double dy);
    template <common::geometry::PointLike A, common::geometry::PointLike B>
    static int calculateFromPoints(const A& from, const B& to) {
        using common::geometry::pointX;
        using common::geometry::pointY;
        return calculateFromCoords(pointX(to) - pointX(from), pointY(to) - pointY(from));
    }
    // Left facings mirrored to the right; the others unchanged.
    static int getRightDirection(int direction);

    // "Direction8[value]"
    std::string toString() const;

    bool operator==(const Direction8&) const = default;
};

}  // namespace boltreef::engine::components

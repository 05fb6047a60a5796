#include "engine/components/Direction8.h"

#include <cmath>

#include "common/geometry/MathUtil.h"

namespace boltreef::engine::components {

using common::geometry::MathUtil;

int Direction8::calculateFromCoords(double dx, double dy) {
    // Degrees clockwise from up, in [0, 360).
    double degrees = MathUtil::radiansToDegrees(std::atan2(dy, dx)) + 90;
    if (degrees < 0) degrees += 360;
    // Just left of up rounds to 8, which is up again.
    return static_cast<int>(std::floor(degrees / 45 + 0.5)) % 8;
}

int Direction8::getRightDirection(int direction) {
    switch (direction) {
        case LEFT_UP:
            return RIGHT_UP;
        case LEFT:
            return RIGHT;
        case LEFT_DOWN:
            return RIGHT_DOWN;
        default:
            return direction;
    }
}

std::string Direction8::toString() const { return "Direction8[" + std::to_string(value) + "]"; }

}  // namespace boltreef::engine::components

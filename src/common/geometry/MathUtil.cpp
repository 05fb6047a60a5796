/*
 * Reduces angles with fmod plus at most one full-turn correction, and scales a random draw to an
 * inclusive integer range.
 */
#include "common/geometry/MathUtil.h"

namespace boltreef::common::geometry {

int MathUtil::randomInt(int a, int b, utils::Random& random) {
    // The range is computed in double because b - a + 1 can overflow int.
    return a + static_cast<int>(std::trunc(random.next() * (static_cast<double>(b) - a + 1)));
}

double MathUtil::getAngle(double dx, double dy) {
    if (dx == 0) return dy > 0 ? PI / 2 : -PI / 2;
    return std::atan2(dy, dx);
}

double MathUtil::normalizeAngle(double angle) {
    double result = std::fmod(angle, DOUBLE_PI);
    if (result > PI) {
        result -= DOUBLE_PI;
    } else if (result < -PI) {
        result += DOUBLE_PI;
    }
    return result;
}

double MathUtil::angleDiff(double a, double b) {
    a = std::fmod(a, DOUBLE_PI);
    if (a < 0) a += DOUBLE_PI;
    b = std::fmod(b, DOUBLE_PI);
    if (b < 0) b += DOUBLE_PI;
    double d = b - a;
    if (d < -PI) return d + DOUBLE_PI;
    // From 0.1 to 2pi - 0.1, d is 2pi - 0.2, which becomes -0.2.
    if (d > PI) return d - DOUBLE_PI;
    return d;
}

}  // namespace boltreef::common::geometry

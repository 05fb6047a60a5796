#pragma once
#include <cmath>
#include <numbers>

#include "common/geometry/PointLike.h"
#include "common/utils/Random.h"

namespace boltreef::common::geometry {

// Angle and range helpers. Angles in radians, positive clockwise on screen (y down).
class MathUtil {
public:
    MathUtil() = delete;

    static constexpr double PI = std::numbers::pi;
    static constexpr double DOUBLE_PI = 2 * std::numbers::pi;
    static constexpr double TO_RADIANS = std::numbers::pi / 180;
    static constexpr double TO_DEGREES = 180 / std::numbers::pi;

    // Squared distance between two points.
    template <PointLike A, PointLike B>
    static double distance2(const A& a, const B& b) {
        double dx = pointX(b) - pointX(a);
        double dy = pointY(b) - pointY(a);
        return dx * dx + dy * dy;
    }

    // min when v < min, else max when v > max, else v (so min wins nothing when min > max).
    static double claimRange(double v, double min, double max) {
        if (v < min) return min;
        if (v > max) return max;
        return v;
    }

    // An integer from a to b inclusive.
    static int randomInt(int a, int b, utils::Random& random = utils::Random::shared());

    static double radiansToDegrees(double radians) { return radians * TO_DEGREES; }
    static double degreesToRadians(double degrees) { return degrees * TO_RADIANS; }

    // Direction from a to b. A vertical (or zero) offset gives +-pi/2 exactly,
    // and a zero offset counts as pointing up (-pi/2).
    template <PointLike A, PointLike B>
    static double getAngle(const A& a, const B& b) {
        return getAngle(pointX(b) - pointX(a), pointY(b) - pointY(a));
    }
    static double getAngle(double dx, double dy);

    // Into [-pi, pi]; a remainder of exactly pi stays pi.
    static double normalizeAngle(double angle);
    // Signed shortest turn from a to b, in [-pi, pi].
    static double angleDiff(double a, double b);

    static int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
};

}  // namespace boltreef::common::geometry

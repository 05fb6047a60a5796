/*
 * Cubic easing curves that the s term pushes outside 0..1. The fixed functions and the
 * function-returning forms share three helpers.
 */
#include "motion/easing/Back.h"

namespace boltreef::motion::easing {

namespace {

// With s = 1.70158 and t = 0.5 this gives 0.25 * (1.35079 - 1.70158), about -0.088: still behind
// the start.
double backIn(double t, double s) { return t * t * ((s + 1) * t - s); }

double backOut(double t, double s) {
    const double q = t - 1;
    return q * q * ((s + 1) * q + s) + 1;
}

// The halves meet at t = 0.5, where q = -1 gives 0.5 * (-1 + 2) = 0.5.
double backInOut(double t, double s) {
    const double r = 1.525 * s;
    const double p = 2 * t;
    if (p < 1) return 0.5 * (p * p * ((r + 1) * p - r));
    const double q = p - 2;
    return 0.5 * (q * q * ((r + 1) * q + r) + 2);
}

}  // namespace

double Back::easeIn(double t) { return backIn(t, DEFAULT_OVERSHOOT); }
double Back::easeOut(double t) { return backOut(t, DEFAULT_OVERSHOOT); }
double Back::easeInOut(double t) { return backInOut(t, DEFAULT_OVERSHOOT); }

Easing Back::easeInWith(double s) {
    return [s](double t) { return backIn(t, s); };
}
Easing Back::easeOutWith(double s) {
    return [s](double t) { return backOut(t, s); };
}
Easing Back::easeInOutWith(double s) {
    return [s](double t) { return backInOut(t, s); };
}

}  // namespace boltreef::motion::easing

/*
 * Third-power easing curves.
 */
#include "motion/easing/Cubic.h"

namespace boltreef::motion::easing {

double Cubic::easeIn(double t) { return t * t * t; }

double Cubic::easeOut(double t) {
    const double q = t - 1;
    return q * q * q + 1;
}

// At t = 0.75, p is 1.5 and q is -0.5, giving 0.5 * (-0.125 + 2) = 0.9375.
double Cubic::easeInOut(double t) {
    const double p = 2 * t;
    if (p < 1) return 0.5 * p * p * p;
    const double q = p - 2;
    return 0.5 * (q * q * q + 2);
}

}  // namespace boltreef::motion::easing

/*
 * Second-power easing curves; the in-out form joins two parabolas at t = 0.5, where both give 0.5.
 */
#include "motion/easing/Quad.h"

namespace boltreef::motion::easing {

double Quad::easeIn(double t) { return t * t; }

double Quad::easeOut(double t) { return -t * (t - 2); }

double Quad::easeInOut(double t) {
    const double p = 2 * t;
    if (p < 1) return 0.5 * p * p;
    return -0.5 * ((p - 1) * (p - 3) - 1);
}

}  // namespace boltreef::motion::easing

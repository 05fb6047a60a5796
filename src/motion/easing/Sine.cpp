/*
 * Easing curves taken from quarter and half waves of sine and cosine, with t scaled to radians
 * first.
 */
#include "motion/easing/Sine.h"

#include <cmath>
#include <numbers>

namespace boltreef::motion::easing {

double Sine::easeIn(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }

double Sine::easeOut(double t) { return std::sin(t * std::numbers::pi / 2); }

double Sine::easeInOut(double t) { return -(std::cos(std::numbers::pi * t) - 1) / 2; }

}  // namespace boltreef::motion::easing

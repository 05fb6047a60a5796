#pragma once
#include "motion/easing/Easing.h"

namespace boltreef::motion::easing {

// Easings that pull back before starting (in) or overshoot before settling (out) by `overshoot`.
class Back {
public:
    static constexpr double DEFAULT_OVERSHOOT = 1.70158;

    static Easing easeInWith(double overshoot = DEFAULT_OVERSHOOT);
    static Easing easeOutWith(double overshoot = DEFAULT_OVERSHOOT);
    static Easing easeInOutWith(double overshoot = DEFAULT_OVERSHOOT);

    // The same with the default overshoot.
    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInOut(double t);
};

}  // namespace boltreef::motion::easing

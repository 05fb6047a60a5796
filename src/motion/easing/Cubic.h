/*
 * Stateless third-power easing curves, whose signatures fit Easing directly.
 */
#pragma once

namespace boltreef::motion::easing {

class Cubic {
public:
    static double easeIn(double t);
    static double easeOut(double t);
    static double easeInOut(double t);
};

}  // namespace boltreef::motion::easing

/*
 * Returns the elapsed fraction unchanged, so values change at constant speed.
 */
#include "motion/easing/Linear.h"

namespace boltreef::motion::easing {

double Linear::easeNone(double t) { return t; }

}  // namespace boltreef::motion::easing

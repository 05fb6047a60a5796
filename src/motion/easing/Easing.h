#pragma once
#include <functional>

namespace boltreef::motion::easing {

// Maps the elapsed fraction of a tween (0 to 1) to the eased fraction; 0 gives 0 and 1 gives 1,
// values in between may leave 0..1 (overshoot).
using Easing = std::function<double(double)>;

}  // namespace boltreef::motion::easing

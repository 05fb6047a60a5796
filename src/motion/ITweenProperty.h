#pragma once
#include "common/reflection/INumericProperties.h"
#include "motion/TweenValue.h"

namespace boltreef::motion {

// One animated property of a tween. `initialize` runs on the tween's first tick: it reads the
// start value from the target (which outlives the property) and keeps the end value; it throws
// when the target lacks the property or is of the wrong kind.
class ITweenProperty {
public:
    virtual ~ITweenProperty() = default;
    virtual void initialize(common::reflection::INumericProperties& target, const TweenValue& endValue) = 0;
    // `easedFraction` is the easing's output: 0 is the start value, 1 the end value.
    virtual void applyTween(double easedFraction) = 0;
    // Sets the exact end value.
    virtual void applyComplete() = 0;
};

}  // namespace boltreef::motion

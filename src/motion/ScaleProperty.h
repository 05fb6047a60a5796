#pragma once
#include "motion/ITweenProperty.h"

namespace boltreef::motion {

// "$scale": both "scaleX" and "scaleY" together, starting from their mean.
class ScaleProperty : public ITweenProperty {
public:
    void initialize(common::reflection::INumericProperties& target, const TweenValue& endValue) override;
    void applyTween(double easedFraction) override;
    void applyComplete() override;

private:
    void set(double scale);

    common::reflection::INumericProperties* target_ = nullptr;
    double start_ = 0;
    double end_ = 0;
};

}  // namespace boltreef::motion

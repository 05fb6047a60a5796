#pragma once
#include "motion/ITweenProperty.h"

namespace boltreef::motion {

// "$volume": the "volume" of a playing sound's channel (0 to 1), written back each step.
class VolumeProperty : public ITweenProperty {
public:
    void initialize(common::reflection::INumericProperties& target, const TweenValue& endValue) override;
    void applyTween(double easedFraction) override;
    void applyComplete() override;

private:
    common::reflection::INumericProperties* target_ = nullptr;
    double start_ = 0;
    double end_ = 0;
};

}  // namespace boltreef::motion

/*
 * Tweens a target's "volume" between two numbers. initialize must run first, since it reads the
 * start value and stores the target that the apply methods write to.
 */
#include "motion/VolumeProperty.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::motion {

void VolumeProperty::initialize(common::reflection::INumericProperties& target, const TweenValue& endValue) {
    if (!target.hasNumericProperty("volume")) {
        throw common::errors::ArgumentError("Target of \"$volume\" is not a sound channel");
    }
    end_ = endValue.number();
    start_ = target.getNumericProperty("volume");
    target_ = &target;
}

void VolumeProperty::applyTween(double e) { target_->setNumericProperty("volume", start_ + e * (end_ - start_)); }

// Writes end_ itself, so the last value carries no rounding from the interpolation.
void VolumeProperty::applyComplete() { target_->setNumericProperty("volume", end_); }

}  // namespace boltreef::motion

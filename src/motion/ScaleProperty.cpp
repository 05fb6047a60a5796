/*
 * Drives both scale axes with one interpolated number, written through `set`.
 */
#include "motion/ScaleProperty.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::motion {

void ScaleProperty::initialize(common::reflection::INumericProperties& target, const TweenValue& endValue) {
    // Checked before a member is assigned, so a refused target leaves this property unchanged.
    if (!target.hasNumericProperty("scaleX") || !target.hasNumericProperty("scaleY")) {
        throw common::errors::ArgumentError("Target of \"$scale\" has no scaleX and scaleY");
    }
    end_ = endValue.number();
    // Scales of 1 and 2 start from 1.5, so the first step already makes both axes equal.
    start_ = (target.getNumericProperty("scaleX") + target.getNumericProperty("scaleY")) / 2;
    target_ = &target;
}

void ScaleProperty::applyTween(double e) { set(start_ + e * (end_ - start_)); }

void ScaleProperty::applyComplete() { set(end_); }

void ScaleProperty::set(double scale) {
    target_->setNumericProperty("scaleX", scale);
    target_->setNumericProperty("scaleY", scale);
}

}  // namespace boltreef::motion

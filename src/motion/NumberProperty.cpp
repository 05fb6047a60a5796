/*
 * Moves one named number of the target linearly with the eased fraction.
 */
#include "motion/NumberProperty.h"

namespace boltreef::motion {

void NumberProperty::initialize(common::reflection::INumericProperties& target, const TweenValue& endValue) {
    // Read first, so a value that is not a number throws before the target is touched.
    end_ = endValue.number();
    start_ = target.getNumericProperty(name_);  // throws ItemNotFoundError for an unknown name
    target_ = &target;
}

void NumberProperty::applyTween(double e) { target_->setNumericProperty(name_, start_ + e * (end_ - start_)); }

void NumberProperty::applyComplete() { target_->setNumericProperty(name_, end_); }

}  // namespace boltreef::motion

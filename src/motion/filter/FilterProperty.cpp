/*
 * Runs filter tweens against one working filter list and hands that list to the display object
 * after each step. initialize must succeed before either apply method, since it supplies the list,
 * the tweens and the target.
 */
#include "motion/filter/FilterProperty.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::motion::filter {

void FilterProperty::initialize(common::reflection::INumericProperties& target, const TweenValue& endValue) {
    auto* displayObject = dynamic_cast<platform::display::DisplayObject*>(&target);
    if (displayObject == nullptr) throw common::errors::ArgumentError("Target of \"$filter\" is not a display object");
    filters_ = displayObject->filters();

    std::vector<FilterTween> tweens;
    if (const auto* one = endValue.as<FilterTween>()) {
        tweens.push_back(*one);
    } else if (const auto* many = endValue.as<std::vector<FilterTween>>()) {
        tweens = *many;
    } else {
        throw common::errors::ArgumentError(INVALID_PARAMETER);
    }
    // Each tween gets its own copy, so one description can serve several tweens.
    for (auto& tween : tweens) tween.initialize(filters_);
    // Stored only once every tween has initialized, so a throw above leaves tweens_ and target_ as
    // they were.
    tweens_ = std::move(tweens);
    target_ = displayObject;
}

void FilterProperty::applyTween(double e) {
    for (auto& tween : tweens_) tween.applyTween(e);
    target_->setFilters(filters_);
}

void FilterProperty::applyComplete() {
    // Tweens may erase their filter from the list here, so the list is assigned after the loop.
    for (auto& tween : tweens_) tween.applyComplete(filters_);
    target_->setFilters(filters_);
}

}  // namespace boltreef::motion::filter

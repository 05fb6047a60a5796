/*
 * Describes and runs the animation of one filter's settings. The static makers and to record which
 * filter and which end values are meant; initialize then resolves the filter against a list and
 * reads its start values, and the apply methods write to that filter. endValues_ and startValues_
 * are matched by index, so no setting may be added between initialize and the steps.
 */
#include "motion/filter/FilterTween.h"

#include <algorithm>

#include "common/errors/ContractErrors.h"
#include "motion/filter/FilterProperty.h"

namespace boltreef::motion::filter {

using platform::display::Filter;

FilterTween FilterTween::byNum(int index) {
    FilterTween tween;
    tween.filterId_ = index;
    return tween;
}

// A class lacking either of its functions is stored as monostate, so the error comes from select
// at initialization, not here.
FilterTween FilterTween::byClass(FilterClass filterClass) {
    FilterTween tween;
    if (filterClass) {
        tween.filterId_ = std::move(filterClass);
    } else {
        tween.filterId_ = std::monostate{};
    }
    return tween;
}

// A null pointer is likewise kept as monostate, which makes select throw later.
FilterTween FilterTween::byInstance(std::shared_ptr<Filter> filter) {
    FilterTween tween;
    if (filter) {
        tween.filterId_ = std::move(filter);
    } else {
        tween.filterId_ = std::monostate{};
    }
    return tween;
}

FilterTween& FilterTween::to(const EndValues& endValues) {
    for (const auto& [setting, value] : endValues) to(setting, value);
    return *this;
}

// Replaces in place, so a setting appears once: "blurX" to 4 and then to 0 leaves one entry with
// 0.
FilterTween& FilterTween::to(std::string setting, double endValue) {
    auto existing = std::find_if(endValues_.begin(), endValues_.end(), [&](const auto& e) { return e.first == setting; });
    if (existing != endValues_.end()) {
        existing->second = endValue;
    } else {
        endValues_.emplace_back(std::move(setting), endValue);
    }
    return *this;
}

FilterTween& FilterTween::autoRemove() {
    autoRemove_ = true;
    return *this;
}

// Leaves the list unchanged: the filter returned by create or given as an instance may not be in
// it yet, and initialize appends it.
std::shared_ptr<Filter> FilterTween::select(std::vector<std::shared_ptr<Filter>>& filters) const {
    if (const int* index = std::get_if<int>(&filterId_)) {
        // A list of two accepts 0 and 1; an empty list rejects even the default index 0.
        if (*index < 0 || static_cast<std::size_t>(*index) >= filters.size()) {
            throw common::errors::ArgumentError(FilterProperty::INVALID_INDEX);
        }
        return filters[static_cast<std::size_t>(*index)];
    }
    if (const auto* filterClass = std::get_if<FilterClass>(&filterId_)) {
        auto found = std::find_if(filters.begin(), filters.end(), [&](const auto& f) { return filterClass->matches(*f); });
        return found != filters.end() ? *found : filterClass->create();
    }
    if (const auto* filter = std::get_if<std::shared_ptr<Filter>>(&filterId_)) return *filter;
    throw common::errors::ArgumentError(FilterProperty::FILTER_NOT_SPECIFIED);
}

void FilterTween::initialize(std::vector<std::shared_ptr<Filter>>& filters) {
    auto filter = select(filters);
    // Without this, a repeated initialize would leave old start values ahead of the new ones.
    startValues_.clear();
    for (const auto& [setting, value] : endValues_) startValues_.push_back(filter->getNumericProperty(setting));
    // Compares pointers, so a filter already listed is not added twice.
    if (std::find(filters.begin(), filters.end(), filter) == filters.end()) filters.push_back(filter);
    filter_ = std::move(filter);
}

void FilterTween::applyTween(double e) {
    for (std::size_t i = 0; i < endValues_.size(); ++i) {
        const double start = startValues_[i];
        filter_->setNumericProperty(endValues_[i].first, start + e * (endValues_[i].second - start));
    }
}

void FilterTween::applyComplete(std::vector<std::shared_ptr<Filter>>& filters) {
    for (const auto& [setting, value] : endValues_) filter_->setNumericProperty(setting, value);
    // Erases by pointer, so earlier removals that shifted the indexes do not matter.
    if (autoRemove_) std::erase(filters, filter_);
}

}  // namespace boltreef::motion::filter

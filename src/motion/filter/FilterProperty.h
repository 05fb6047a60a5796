#pragma once
#include <memory>
#include <vector>

#include "motion/ITweenProperty.h"
#include "motion/filter/FilterTween.h"
#include "platform/display/DisplayObject.h"

namespace boltreef::motion::filter {

// "$filter": runs one FilterTween or a std::vector<FilterTween> on a display object's filters.
// It works on a copy of the object's filter list and assigns the whole list back after every
// step, since the display takes up changed filters only on assignment.
class FilterProperty : public ITweenProperty {
public:
    static constexpr const char* INVALID_PARAMETER =
        "Parameter's type should be either of FilterTween or Array of FilterTween";
    static constexpr const char* FILTER_NOT_SPECIFIED = "Filter is not specified";
    static constexpr const char* INVALID_INDEX = "Cannot get filter by provided index";

    // Throws ArgumentError for a target that is not a display object and with the texts above.
    void initialize(common::reflection::INumericProperties& target, const TweenValue& endValue) override;
    void applyTween(double easedFraction) override;
    void applyComplete() override;

private:
    platform::display::DisplayObject* target_ = nullptr;
    std::vector<std::shared_ptr<platform::display::Filter>> filters_;
    std::vector<FilterTween> tweens_;
};

}  // namespace boltreef::motion::filter

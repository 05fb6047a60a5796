#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "platform/display/Filter.h"

namespace boltreef::motion::filter {

class FilterProperty;

// A kind of filter to look up in a display object's filter list, made with `FilterClass::of<T>()`:
// it matches filters of that class (or derived from it) and makes a new one with default settings.
struct FilterClass {
    std::function<bool(const platform::display::Filter&)> matches;
    std::function<std::shared_ptr<platform::display::Filter>()> create;

    template <class T>
    static FilterClass of() {
        return FilterClass{[](const platform::display::Filter& f) { return dynamic_cast<const T*>(&f) != nullptr; },
                           [] { return std::make_shared<T>(); }};
    }
    explicit operator bool() const { return matches && create; }
};

// The animation of settings of one filter in a display object's filter list, given as the end
// value of "$filter" (alone or in a std::vector):
//
//     tween(clip, 300).to("$filter", FilterTween::byClass<BlurFilter>().to({{"blurX", 0}}).autoRemove());
//
// The filter is selected when the tween starts: by index into the list (the default is index 0),
// by class (the first such filter, else a new one appended), or a given filter object (appended
// when it is not in the list). Settings are the filter's numeric properties ("blurX", "m0", ...).
class FilterTween {
public:
    using EndValues = std::vector<std::pair<std::string, double>>;

    // The filter at index 0.
    FilterTween() = default;

    static FilterTween byNum(int index = 0);
    static FilterTween byClass(FilterClass filterClass);
    template <class T>
    static FilterTween byClass() {
        return byClass(FilterClass::of<T>());
    }
    static FilterTween byInstance(std::shared_ptr<platform::display::Filter> filter);

    // Adds end values; a setting named again takes the later value.
    FilterTween& to(const EndValues& endValues);
    FilterTween& to(std::string setting, double endValue);
    // Takes the filter out of the list when the tween completes.
    FilterTween& autoRemove();

    const EndValues& endValues() const { return endValues_; }

private:
    friend class FilterProperty;

    using FilterId = std::variant<std::monostate, int, FilterClass, std::shared_ptr<platform::display::Filter>>;

    // Selects the filter in `filters` (appending it when new) and reads the start values.
    void initialize(std::vector<std::shared_ptr<platform::display::Filter>>& filters);
    void applyTween(double easedFraction);
    void applyComplete(std::vector<std::shared_ptr<platform::display::Filter>>& filters);
    std::shared_ptr<platform::display::Filter> select(std::vector<std::shared_ptr<platform::display::Filter>>& filters) const;

    FilterId filterId_ = 0;
    bool autoRemove_ = false;
    std::shared_ptr<platform::display::Filter> filter_;
    EndValues endValues_;
    std::vector<double> startValues_;  // by the index of endValues_
};

}  // namespace boltreef::motion::filter

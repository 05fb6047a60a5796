#pragma once
#include <any>
#include <concepts>
#include <type_traits>
#include <utility>
#include <variant>

namespace boltreef::motion {

// The end value of one tweened property: a number for plain and most special properties,
// or any other value a special property understands (the "$filter" property takes a
// FilterTween or a std::vector<FilterTween>).
class TweenValue {
public:
    template <class Number>
        requires std::is_arithmetic_v<Number>
    TweenValue(Number number)  // NOLINT: implicit so that `to("alpha", 0)` reads naturally
        : value_(static_cast<double>(number)) {}

    template <class Other>
        requires(!std::is_arithmetic_v<std::decay_t<Other>> && !std::same_as<std::decay_t<Other>, TweenValue> &&
                 !std::same_as<std::decay_t<Other>, std::any>)
    TweenValue(Other&& other)  // NOLINT: implicit, see above
        : value_(std::any(std::forward<Other>(other))) {}

    bool isNumber() const { return std::holds_alternative<double>(value_); }
    // The number; throws ArgumentError when the value is not one.
    double number() const;

    // The value as a T, or nullptr when it holds something else.
    template <class T>
    const T* as() const {
        const auto* other = std::get_if<std::any>(&value_);
        return other == nullptr ? nullptr : std::any_cast<T>(other);
    }

private:
    std::variant<double, std::any> value_;
};

}  // namespace boltreef::motion

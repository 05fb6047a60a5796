#pragma once
#include <concepts>

namespace boltreef::common::geometry {

// Anything that carries an x and a y, as public fields (vectors, positions) or as
// accessors (display objects).
template <class P>
concept HasXYFields = requires(const P& p) {
    { p.x } -> std::convertible_to<double>;
    { p.y } -> std::convertible_to<double>;
};

template <class P>
concept HasXYAccessors = requires(const P& p) {
    { p.x() } -> std::convertible_to<double>;
    { p.y() } -> std::convertible_to<double>;
};

template <class P>
concept PointLike = HasXYFields<P> || HasXYAccessors<P>;

template <PointLike P>
double pointX(const P& p) {
    if constexpr (HasXYFields<P>) {
        return static_cast<double>(p.x);
    } else {
        return static_cast<double>(p.x());
    }
}

template <PointLike P>
double pointY(const P& p) {
    if constexpr (HasXYFields<P>) {
        return static_cast<double>(p.y);
    } else {
        return static_cast<double>(p.y());
    }
}

}  // namespace boltreef::common::geometry

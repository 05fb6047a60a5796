/*
 * Implements the vector arithmetic that is not inline in the header, with a zero length handled
 * apart wherever it would be a divisor.
 */
#include "common/geometry/Vector2.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "common/utils/StringUtil.h"

namespace boltreef::common::geometry {

Vector2 Vector2::fromPolar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

// scaleSelf works on the temporary from normalized(), so v is untouched. Projecting (3, 4) onto
// (2, 0) scales (1, 0) by 6 / 2 and gives (3, 0); a negative scalar turns the result against v,
// and a zero v gives zero.
Vector2 Vector2::vectorProjectionTo(const Vector2& v) const { return v.normalized().scaleSelf(scalarProjectionTo(v)); }

Vector2& Vector2::addSelf(const Vector2& p) {
    x += p.x;
    y += p.y;
    return *this;
}

Vector2& Vector2::subtractSelf(const Vector2& p) {
    x -= p.x;
    y -= p.y;
    return *this;
}

Vector2& Vector2::scaleSelf(double k) {
    x *= k;
    y *= k;
    return *this;
}

Vector2& Vector2::normalizeSelf() {
    double len = length();
    if (len != 0) {
        x /= len;
        y /= len;
    }
    return *this;
}

Vector2& Vector2::setSelfFrom(const Vector2& p) {
    x = p.x;
    y = p.y;
    return *this;
}

double Vector2::length() const { return std::sqrt(lengthSquared()); }

double Vector2::scalarProjectionTo(const Vector2& p) const {
    double len = p.length();
    return len == 0 ? 0 : dotProduct(p) / len;
}

double Vector2::getAngle(const Vector2& p) const {
    // One square root of the product replaces two separate lengths, and it is zero when either
    // vector is zero, which the next test relies on.
    double lengths = std::sqrt(lengthSquared() * p.lengthSquared());
    if (lengths == 0) return 0;
    // Rounding can push the cosine just past +-1, where acos gives NaN.
    return std::acos(std::clamp(dotProduct(p) / lengths, -1.0, 1.0));
}

std::string Vector2::toString() const {
    return "Vector2(" + utils::StringUtil::numberToString(x) + ", " + utils::StringUtil::numberToString(y) + ")";
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) { return out << v.toString(); }

}  // namespace boltreef::common::geometry

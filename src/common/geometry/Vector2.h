#pragma once
#include <iosfwd>
#include <string>

#include "common/geometry/PointLike.h"

namespace boltreef::common::geometry {

// A 2D vector or point in stage coordinates (y down). Methods named ...Self change
// the vector and return it; the others return a new vector.
class Vector2 {
public:
    double x = 0;
    double y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(double xValue, double yValue) : x(xValue), y(yValue) {}

    // The shared zero vector; const, so nobody can move it.
    static const Vector2 NULL_VECTOR;

    template <PointLike P>
    static Vector2 fromPoint(const P& point) {
        return {pointX(point), pointY(point)};
    }
    // x = length * cos(angle), y = length * sin(angle); angle in radians.
    static Vector2 fromPolar(double length, double angle);

    Vector2 addVector(const Vector2& p) const { return {x + p.x, y + p.y}; }
    Vector2 subtractVector(const Vector2& p) const { return {x - p.x, y - p.y}; }
    Vector2 scale(double k) const { return {x * k, y * k}; }
    Vector2 normalized() const { return copy().normalizeSelf(); }
    Vector2 copy() const { return *this; }
    // v normalised, scaled by scalarProjectionTo(v).
    Vector2 vectorProjectionTo(const Vector2& v) const;

    Vector2& addSelf(const Vector2& p);
    Vector2& subtractSelf(const Vector2& p);
    Vector2& scaleSelf(double k);
    // Divides by the length; a zero vector stays zero.
    Vector2& normalizeSelf();
    Vector2& setSelfFrom(const Vector2& p);

    double length() const;
    double lengthSquared() const { return x * x + y * y; }
    double dotProduct(const Vector2& p) const { return x * p.x + y * p.y; }
    // dot(this, p) / |p|; 0 when p is the zero vector.
    double scalarProjectionTo(const Vector2& p) const;
    // Unsigned angle between the two vectors, in [0, pi]; 0 when either is zero.
    double getAngle(const Vector2& p) const;

    // "Vector2(x, y)"
    std::string toString() const;

    constexpr bool operator==(const Vector2&) const = default;
    Vector2 operator+(const Vector2& p) const { return addVector(p); }
    Vector2 operator-(const Vector2& p) const { return subtractVector(p); }
    Vector2 operator*(double k) const { return scale(k); }
};

inline constexpr Vector2 Vector2::NULL_VECTOR{0, 0};

// A plain point from anything that has x and y.
template <PointLike P>
Vector2 castToPoint(const P& object) {
    return Vector2::fromPoint(object);
}

std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace boltreef::common::geometry

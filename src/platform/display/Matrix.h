#pragma once
#include <cmath>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace boltreef::platform::display {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies the linear part only (no translation).
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // Bounding box of the transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;

    // Becomes this transform followed by `next`.
    Matrix& concat(const Matrix& next);
    // False for a transform that squashes everything flat (a zero scale): nothing it draws can be hit.
    bool invertible() const {
        const double det = a * d - b * c;
        return det != 0 && std::isfinite(det);
    }
    // Becomes the inverse; a singular matrix becomes the identity with its translation negated.
    Matrix& invert();
    Matrix inverted() const {
        Matrix m = *this;
        return m.invert();
    }
    // `first` applied, then `second`.
    static Matrix product(const Matrix& first, const Matrix& second) {
        Matrix m = first;
        return m.concat(second);
    }

    Matrix& identity() { return *this = Matrix{}; }
    Matrix& translate(double dx, double dy);
    Matrix& scale(double sx, double sy);
    Matrix& rotate(double radians);
    // Scale, then rotation, then translation: what a display object's x, y, rotation, scale give.
    static Matrix fromTransform(double scaleX, double scaleY, double radians, double tx, double ty);

    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const Matrix& o) const = default;
};

}  // namespace boltreef::platform::display

/*
 * Composes, inverts and applies 2D affine transforms. The changing methods work in place and
 * return the matrix for chaining; scale and rotate go through concat, so they act after what the
 * matrix already does.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace boltreef::platform::display {

// All four corners are needed, since rotation or a negative scale can make any of them the extreme
// one.
Rectangle Matrix::transformRect(const Rectangle& r) const {
    Point p0 = transformPoint({r.left(), r.top()});
    Point p1 = transformPoint({r.right(), r.top()});
    Point p2 = transformPoint({r.right(), r.bottom()});
    Point p3 = transformPoint({r.left(), r.bottom()});
    double l = std::min({p0.x, p1.x, p2.x, p3.x});
    double t = std::min({p0.y, p1.y, p2.y, p3.y});
    double rr = std::max({p0.x, p1.x, p2.x, p3.x});
    double bb = std::max({p0.y, p1.y, p2.y, p3.y});
    return Rectangle::fromEdges(l, t, rr, bb);
}

Matrix& Matrix::concat(const Matrix& m) {
    // Built aside because the old fields are read throughout, which also allows m to be this
    // matrix.
    Matrix r;
    r.a = a * m.a + b * m.c;
    r.b = a * m.b + b * m.d;
    r.c = c * m.a + d * m.c;
    r.d = c * m.b + d * m.d;
    r.tx = tx * m.a + ty * m.c + m.tx;
    r.ty = tx * m.b + ty * m.d + m.ty;
    return *this = r;
}

Matrix& Matrix::invert() {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        *this = Matrix{1, 0, 0, 1, -tx, -ty};
        return *this;
    }
    Matrix r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Uses the new linear part with the old translation: scale 2 with tx 10 inverts to scale 0.5
    // with tx -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return *this = r;
}

Matrix& Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
    return *this;
}

// Scales the translation as well: tx 10 scaled by 2 becomes 20.
Matrix& Matrix::scale(double sx, double sy) { return concat(Matrix{sx, 0, 0, sy, 0, 0}); }

Matrix& Matrix::rotate(double radians) {
    double cs = std::cos(radians);
    double sn = std::sin(radians);
    return concat(Matrix{cs, sn, -sn, cs, 0, 0});
}

Matrix Matrix::fromTransform(double scaleX, double scaleY, double radians, double tx, double ty) {
    double cs = std::cos(radians);
    double sn = std::sin(radians);
    return Matrix{cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, tx, ty};
}

}  // namespace boltreef::platform::display

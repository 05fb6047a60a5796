/*
 * Converts placements to and from affine matrices, and blends placements and colour transforms for
 * states in between. Both blends go field by field through one linear mix. The two conversions
 * read rotation and skew the same way, so a matrix survives the round trip up to rounding.
 */
#include "platform/symbols/SymbolModel.h"

#include <cmath>
#include <numbers>

namespace boltreef::platform::symbols {

namespace {
constexpr double DEG = std::numbers::pi / 180.0;

// t is not clamped: 0 gives from, 1 gives to, and values outside that range run past them.
double mix(double from, double to, double t) { return from + (to - from) * t; }
}  // namespace

void Placement::toMatrix(double& a, double& b, double& c, double& d, double& tx, double& ty) const {
    // The x axis turns by rotation + skewY, the y axis by rotation + skewX.
    const double angleX = (rotation + skewY) * DEG;
    const double angleY = (rotation + skewX) * DEG;
    a = scaleX * std::cos(angleX);
    b = scaleX * std::sin(angleX);
    c = -scaleY * std::sin(angleY);
    d = scaleY * std::cos(angleY);
    tx = x;
    ty = y;
}

// Scales come out non-negative, so a mirror is carried by the skew: a = -1, d = 1 with b = c = 0
// gives rotation 180 and skewX -180, which toMatrix turns back into the same matrix.
Placement Placement::fromMatrix(double a, double b, double c, double d, double tx, double ty) {
    Placement p;
    p.x = tx;
    p.y = ty;
    p.scaleX = std::hypot(a, b);
    p.scaleY = std::hypot(c, d);
    const double angleX = std::atan2(b, a) / DEG;
    const double angleY = std::atan2(-c, d) / DEG;
    p.rotation = angleX;
    p.skewX = angleY - angleX;
    p.skewY = 0;
    return p;
}

Placement Placement::lerp(const Placement& from, const Placement& to, double t) {
    Placement p;
    p.x = mix(from.x, to.x, t);
    p.y = mix(from.y, to.y, t);
    p.scaleX = mix(from.scaleX, to.scaleX, t);
    p.scaleY = mix(from.scaleY, to.scaleY, t);
    // Angles mix as plain numbers, not the shorter way round: 350 to 10 at t = 0.5 gives 180.
    p.rotation = mix(from.rotation, to.rotation, t);
    p.skewX = mix(from.skewX, to.skewX, t);
    p.skewY = mix(from.skewY, to.skewY, t);
    return p;
}

bool ColourTransform::isIdentity() const {
    // The comparison is exact, so a value off by rounding counts as a change.
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

ColourTransform ColourTransform::lerp(const ColourTransform& from, const ColourTransform& to, double t) {
    ColourTransform c;
    c.redMultiplier = mix(from.redMultiplier, to.redMultiplier, t);
    c.greenMultiplier = mix(from.greenMultiplier, to.greenMultiplier, t);
    c.blueMultiplier = mix(from.blueMultiplier, to.blueMultiplier, t);
    c.alphaMultiplier = mix(from.alphaMultiplier, to.alphaMultiplier, t);
    c.redOffset = mix(from.redOffset, to.redOffset, t);
    c.greenOffset = mix(from.greenOffset, to.greenOffset, t);
    c.blueOffset = mix(from.blueOffset, to.blueOffset, t);
    c.alphaOffset = mix(from.alphaOffset, to.alphaOffset, t);
    return c;
}

}  // namespace boltreef::platform::symbols

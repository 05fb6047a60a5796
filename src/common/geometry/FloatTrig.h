#pragma once

// Sine and cosine of single-precision angles, computed the same way on every build.
// The desktop's and the browser's C libraries round sinf/cosf differently, which is enough
// for the same level to move differently after a few hundred physics steps. These use only
// integer arithmetic and IEEE double operations (no fused multiply-add), so they give the same
// bits everywhere; they are also accurate to within the last bit (nearly always correctly rounded).
// Box2D is compiled against them too (physics/Box2DMath.h).
namespace boltreef::common::geometry {

class FloatTrig {
public:
    FloatTrig() = delete;

    static float sin(float radians) noexcept;
    static float cos(float radians) noexcept;
};

}  // namespace boltreef::common::geometry

// The same functions under C names, for code that calls sinf / cosf (Box2D).
extern "C" float boltreef_sinf(float radians) noexcept;
extern "C" float boltreef_cosf(float radians) noexcept;

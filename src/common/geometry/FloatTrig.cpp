#include "common/geometry/FloatTrig.h"

#include <cstdint>
#include <cstring>

namespace boltreef::common::geometry {

namespace {

// The first 320 bits of the fraction of 2/pi, most significant first.
constexpr std::uint64_t TWO_OVER_PI_BITS[] = {0xA2F9836E4E441529ULL, 0xFC2757D1F534DDC0ULL, 0xDB6295993C439041ULL,
                                              0xFE5163ABDEBBC561ULL, 0xB7246E3A424DD2E0ULL};

// std::bit_cast is missing from the browser build's C++ library.
std::uint32_t bitsOf(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

constexpr double HALF_PI = 1.57079632679489661923;
constexpr float QUARTER_PI = 0.785398163f;  // just below pi/4: no reduction needed up to here

// Bits `first` .. first + 127 of 2/pi (bit 1 is the first after the binary point).
unsigned __int128 twoOverPiWindow(int first) {
    const int word = (first - 1) / 64, offset = (first - 1) % 64;
    auto at = [](int index) { return TWO_OVER_PI_BITS[index]; };
    auto shifted = [&](int index) { return offset == 0 ? at(index) : (at(index) << offset) | (at(index + 1) >> (64 - offset)); };
    return (static_cast<unsigned __int128>(shifted(word)) << 64) | shifted(word + 1);
}

// |x| = (quadrant + r / (pi/2)) * pi/2 with |r| <= pi/4: the exact product of x's integer
// mantissa with enough bits of 2/pi, so angles of any size keep every bit that matters.
struct Reduced {
    unsigned quadrant;  // 0..3
    double r;
};

Reduced reduce(float magnitude) {
    const std::uint32_t bits = bitsOf(magnitude);
    const int exponent = static_cast<int>(bits >> 23) - 150;  // |x| = mantissa * 2^exponent
    const std::uint64_t mantissa = (bits & 0x7FFFFF) | 0x800000;
    // Bits of 2/pi before `first` only add multiples of 4 quarter turns: skip them.
    const int first = exponent >= 2 ? exponent - 1 : 1;
    const unsigned __int128 window = twoOverPiWindow(first) >> 32;  // 96 bits
    const unsigned __int128 product = window * mantissa;            // < 2^120
    const int fractionBits = first + 95 - exponent;                 // 94 .. 120
    const auto whole = static_cast<unsigned>(product >> fractionBits);
    const unsigned __int128 fraction = product & ((static_cast<unsigned __int128>(1) << fractionBits) - 1);
    // The top 64 bits of the fraction, read as signed: turns at or past one half round up.
    const auto turns = static_cast<std::int64_t>(static_cast<std::uint64_t>(fraction >> (fractionBits - 64)));
    const unsigned quadrant = (whole + (turns < 0 ? 1u : 0u)) & 3u;
    return {quadrant, static_cast<double>(turns) * 0x1p-64 * HALF_PI};
}

// Taylor series, |r| <= pi/4: the first omitted term is below 2^-62 of the result.
double sinKernel(double r) {
    const double r2 = r * r;
    double p = 1.0 / 355687428096000.0;  // 1/17!
    p = p * r2 - 1.0 / 1307674368000.0;   // 1/15!
    p = p * r2 + 1.0 / 6227020800.0;      // 1/13!
    p = p * r2 - 1.0 / 39916800.0;        // 1/11!
    p = p * r2 + 1.0 / 362880.0;          // 1/9!
    p = p * r2 - 1.0 / 5040.0;            // 1/7!
    p = p * r2 + 1.0 / 120.0;             // 1/5!
    p = p * r2 - 1.0 / 6.0;               // 1/3!
    return r + r * r2 * p;
}

double cosKernel(double r) {
    const double r2 = r * r;
    double p = -1.0 / 6402373705728000.0;  // 1/18!
    p = p * r2 + 1.0 / 20922789888000.0;   // 1/16!
    p = p * r2 - 1.0 / 87178291200.0;      // 1/14!
    p = p * r2 + 1.0 / 479001600.0;        // 1/12!
    p = p * r2 - 1.0 / 3628800.0;          // 1/10!
    p = p * r2 + 1.0 / 40320.0;            // 1/8!
    p = p * r2 - 1.0 / 720.0;              // 1/6!
    p = p * r2 + 1.0 / 24.0;               // 1/4!
    return 1.0 - 0.5 * r2 + r2 * r2 * p;
}

bool isFinite(float x) { return (bitsOf(x) & 0x7F800000u) != 0x7F800000u; }

}  // namespace

float FloatTrig::sin(float radians) noexcept {
    if (!isFinite(radians)) return radians - radians;  // NaN for NaN and both infinities
    const bool negative = bitsOf(radians) >> 31;
    const float magnitude = negative ? -radians : radians;
    double value = 0;
    if (magnitude <= QUARTER_PI) {
        value = sinKernel(magnitude);
    } else {
        const Reduced reduced = reduce(magnitude);
        switch (reduced.quadrant) {
            case 0: value = sinKernel(reduced.r); break;
            case 1: value = cosKernel(reduced.r); break;
            case 2: value = -sinKernel(reduced.r); break;
            default: value = -cosKernel(reduced.r); break;
        }
    }
    return static_cast<float>(negative ? -value : value);  // sine is odd: -0 stays -0
}

float FloatTrig::cos(float radians) noexcept {
    if (!isFinite(radians)) return radians - radians;
    const float magnitude = bitsOf(radians) >> 31 ? -radians : radians;
    if (magnitude <= QUARTER_PI) return static_cast<float>(cosKernel(magnitude));
    const Reduced reduced = reduce(magnitude);
    switch (reduced.quadrant) {
        case 0: return static_cast<float>(cosKernel(reduced.r));
        case 1: return static_cast<float>(-sinKernel(reduced.r));
        case 2: return static_cast<float>(-cosKernel(reduced.r));
        default: return static_cast<float>(sinKernel(reduced.r));
    }
}

}  // namespace boltreef::common::geometry

extern "C" float boltreef_sinf(float radians) noexcept { return boltreef::common::geometry::FloatTrig::sin(radians); }
extern "C" float boltreef_cosf(float radians) noexcept { return boltreef::common::geometry::FloatTrig::cos(radians); }

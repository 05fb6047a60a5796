#include "common/geometry/FloatTrig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace boltreef::common::geometry {
namespace {

// std::bit_cast is missing from the browser build's C++ library.
float fromBits(std::uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(FloatTrigTest, SpecialValues) {
    EXPECT_EQ(bitsOf(FloatTrig::sin(-0.0f)), bitsOf(-0.0f));
    EXPECT_EQ(FloatTrig::cos(0.0f), 1.0f);
    EXPECT_EQ(FloatTrig::cos(-0.0f), 1.0f);
    const float inf = std::numeric_limits<float>::infinity();
    for (float x : {inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(FloatTrig::sin(x))) << x;
        EXPECT_TRUE(std::isnan(FloatTrig::cos(x))) << x;
    }
    const float tiny = fromBits(1);  // the smallest subnormal
    EXPECT_EQ(FloatTrig::sin(tiny), tiny);
    EXPECT_EQ(FloatTrig::cos(tiny), 1.0f);
}

// Correctly rounded against a wider reference across the whole range: tiny, near multiples
// of pi/2 (where the reduction loses most), huge.
TEST(FloatTrigTest, MatchesTheCorrectlyRoundedValueAcrossTheRange) {
    int checked = 0;
    for (std::uint32_t bits = 0; bits < 0x7F800000u; bits += 65521) {
        for (float x : {fromBits(bits), -fromBits(bits)}) {
            ASSERT_EQ(FloatTrig::sin(x), static_cast<float>(sinl(x))) << std::hexfloat << x;
            ASSERT_EQ(FloatTrig::cos(x), static_cast<float>(cosl(x))) << std::hexfloat << x;
            ++checked;
        }
    }
    for (float x : {1.5707964f, 3.1415927f, 4.712389f, 6.2831855f, 1e10f, 3.4028235e38f, 0x1.921fb6p+24f}) {
        EXPECT_EQ(FloatTrig::sin(x), static_cast<float>(sinl(x))) << std::hexfloat << x;
        EXPECT_EQ(FloatTrig::cos(x), static_cast<float>(cosl(x))) << std::hexfloat << x;
    }
    EXPECT_GT(checked, 60000);
}

// The point of these functions: the desktop and the browser build give the same bits.
// The hash covers the angles a physics step meets; both builds assert the same number.
TEST(FloatTrigTest, SameBitsOnEveryBuild) {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float value) {
        hash ^= bitsOf(value);
        hash *= 1099511628211ull;
    };
    for (int i = -200000; i <= 200000; ++i) {
        const float angle = static_cast<float>(i) * 0.000317f;
        mix(FloatTrig::sin(angle));
        mix(FloatTrig::cos(angle));
    }
    EXPECT_EQ(hash, 14209124929014062219ull);
}

}  // namespace
}  // namespace boltreef::common::geometry

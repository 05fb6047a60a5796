#pragma once
#include <cstdint>

namespace boltreef::tools::soundgen {

// Small deterministic generator (xorshift64*): the same sounds on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 2654435761ULL + 0x9E3779B97F4A7C15ULL) {}

    // Uniform in [0, 1).
    double next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<double>((state_ * 2685821657736338717ULL) >> 11) / 9007199254740992.0;
    }
    double range(double low, double high) { return low + (high - low) * next(); }
    // Uniform in [-1, 1).
    float noise() { return static_cast<float>(next() * 2.0 - 1.0); }

private:
    std::uint64_t state_;
};

}  // namespace boltreef::tools::soundgen

#pragma once
#include <cstdint>
#include <random>

namespace boltreef::common::utils {

// The one source of decorative randomness (fish, bubbles, start frames, shuffles).
// Physics and element names never draw from it, so replays stay exact.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // The program-wide source, seeded from the system on first use.
    static Random& shared();

    void seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform in [0, 1).
    double next() {
        // The top 53 bits make every double in [0, 1) on a 2^-53 grid equally likely; 1 is never reached.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace boltreef::common::utils

#pragma once
#include <cstddef>
#include <vector>

#include "Wave.h"

namespace boltreef::tools::soundgen {

// RBJ biquad (direct form I).
class Biquad {
public:
    static Biquad lowPass(double hz, double q = 0.7071);
    static Biquad highPass(double hz, double q = 0.7071);
    static Biquad bandPass(double hz, double q);

    // Takes over another filter's response and keeps this one's state (for sweeps).
    void retune(const Biquad& other) {
        b0_ = other.b0_, b1_ = other.b1_, b2_ = other.b2_, a1_ = other.a1_, a2_ = other.a2_;
    }

    float process(float x);
    void processAll(std::vector<float>& samples) {
        for (float& s : samples) s = process(s);
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A small stereo room (parallel damped combs into series all-passes).
class Reverb {
public:
    // `size` scales the delay lengths (1 = medium room), `damping` 0..1 darkens the tail.
    Reverb(double size, double feedback, double damping);

    // Fills `outLeft`/`outRight` with the wet signal of the mono sum of the input.
    void process(const std::vector<float>& inLeft, const std::vector<float>& inRight, std::vector<float>& outLeft,
                 std::vector<float>& outRight);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t pos = 0;
    };
    float runComb(Comb& comb, float input);
    static float runAllPass(AllPass& pass, float input);

    double feedback_;
    double damping_;
    std::vector<Comb> combsLeft_, combsRight_;
    std::vector<AllPass> passesLeft_, passesRight_;
};

// Adds a reverb return to the wave. Loops are processed twice round so the tail of
// their end already sounds under their start: the loop point stays seamless.
void addReverb(Wave& wave, Reverb reverb, float wetGain);

// Runs one biquad per channel over the wave, twice round for loops (see addReverb).
void filterWave(Wave& wave, const Biquad& prototype);

}  // namespace boltreef::tools::soundgen

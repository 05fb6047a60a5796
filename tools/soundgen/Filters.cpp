/*
 * Designs second-order filters, runs a comb and all-pass reverb, and applies either one to a whole
 * wave. A factory turns frequency and q into coefficients through one shared helper, and the
 * returned filter starts with empty history. Filters and delay lines carry state from sample to
 * sample, so samples must arrive in time order and one filter object suits one channel. The two
 * wave functions work on copies of the caller's filter or reverb and run circular waves through
 * twice.
 */
#include "Filters.h"

#include <cmath>

namespace boltreef::tools::soundgen {

namespace {
struct Rbj {
    double cosw, alpha;
};
// Expects hz between 0 and half the sample rate and a nonzero q. At 11025 Hz, w is pi/2, so cosw
// is 0 and, with q 0.7071, alpha is about 0.7071.
Rbj rbj(double hz, double q) {
    const double w = 2.0 * M_PI * hz / SAMPLE_RATE;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

Biquad Biquad::lowPass(double hz, double q) {
    const Rbj r = rbj(hz, q);
    // Dividing every coefficient by a0 spares process() that term. At 11025 Hz and q 0.7071, the b
    // values sum to 1.1716, equal to 1 + a1 + a2, so a constant input passes at gain 1.
    const double a0 = 1 + r.alpha;
    Biquad f;
    f.b0_ = (1 - r.cosw) / 2 / a0;
    f.b1_ = (1 - r.cosw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * r.cosw / a0;
    f.a2_ = (1 - r.alpha) / a0;
    return f;
}

Biquad Biquad::highPass(double hz, double q) {
    const Rbj r = rbj(hz, q);
    const double a0 = 1 + r.alpha;
    Biquad f;
    f.b0_ = (1 + r.cosw) / 2 / a0;
    // b1 is minus twice b0, so the three b values cancel and a constant input fades to zero.
    f.b1_ = -(1 + r.cosw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * r.cosw / a0;
    f.a2_ = (1 - r.alpha) / a0;
    return f;
}

Biquad Biquad::bandPass(double hz, double q) {
    const Rbj r = rbj(hz, q);
    const double a0 = 1 + r.alpha;
    Biquad f;
    // Opposite b0 and b2 block both 0 Hz and half the sample rate; the gain at hz is 1 whatever q
    // is.
    f.b0_ = r.alpha / a0;
    f.b1_ = 0;
    f.b2_ = -r.alpha / a0;
    f.a1_ = -2 * r.cosw / a0;
    f.a2_ = (1 - r.alpha) / a0;
    return f;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must move first, or x2_ and y2_ would receive the newest sample.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

Reverb::Reverb(double size, double feedback, double damping) : feedback_(feedback), damping_(damping) {
    // Mutually prime delay lengths (samples at 44.1 kHz); the right side is offset for width.
    static const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
    static const int passLengths[] = {556, 441, 341};
    constexpr int spread = 23;
    for (int length : combLengths) {
        // Size scales the combs but not the all-passes, and must leave at least one sample per
        // buffer. With size 0.5, 1116 becomes 558 on the left and 1139 becomes 569 on the right.
        combsLeft_.push_back({std::vector<float>(static_cast<std::size_t>(length * size), 0.0f)});
        combsRight_.push_back({std::vector<float>(static_cast<std::size_t>((length + spread) * size), 0.0f)});
    }
    for (int length : passLengths) {
        passesLeft_.push_back({std::vector<float>(static_cast<std::size_t>(length), 0.0f)});
        passesRight_.push_back({std::vector<float>(static_cast<std::size_t>(length + spread), 0.0f)});
    }
}

float Reverb::runComb(Comb& comb, float input) {
    const float out = comb.buffer[comb.pos];
    // A one-pole low-pass inside the loop: each trip round dulls the echo further, and damping 0
    // leaves it unfiltered.
    comb.store = static_cast<float>(out * (1 - damping_) + comb.store * damping_);
    comb.buffer[comb.pos] = static_cast<float>(input + comb.store * feedback_);
    comb.pos = (comb.pos + 1) % comb.buffer.size();
    return out;
}

float Reverb::runAllPass(AllPass& pass, float input) {
    const float buffered = pass.buffer[pass.pos];
    // An impulse of 1 into an empty buffer gives -1 at once, 1 after one buffer length, then 0.5,
    // 0.25 and so on.
    const float out = buffered - input;
    pass.buffer[pass.pos] = input + buffered * 0.5f;
    pass.pos = (pass.pos + 1) % pass.buffer.size();
    return out;
}

void Reverb::process(const std::vector<float>& inLeft, const std::vector<float>& inRight, std::vector<float>& outLeft,
                     std::vector<float>& outRight) {
    outLeft.resize(inLeft.size());
    outRight.resize(inLeft.size());
    for (std::size_t i = 0; i < inLeft.size(); ++i) {
        const float input = (inLeft[i] + inRight[i]) * 0.5f;
        float l = 0, r = 0;
        for (auto& comb : combsLeft_) l += runComb(comb, input);
        for (auto& comb : combsRight_) r += runComb(comb, input);
        for (auto& pass : passesLeft_) l = runAllPass(pass, l);
        for (auto& pass : passesRight_) r = runAllPass(pass, r);
        outLeft[i] = l / static_cast<float>(combsLeft_.size());
        outRight[i] = r / static_cast<float>(combsRight_.size());
    }
}

void addReverb(Wave& wave, Reverb reverb, float wetGain) {
    std::vector<float> wetLeft, wetRight;
    // This output is overwritten by the next call; what counts is the tail left in the delay
    // lines.
    if (wave.circular()) reverb.process(wave.left(), wave.right(), wetLeft, wetRight);  // warm-up round
    reverb.process(wave.left(), wave.right(), wetLeft, wetRight);
    // On a mono wave right() is the same buffer as left(), so it takes one averaged addition
    // instead of two.
    const bool stereo = wave.channels() == 2;
    for (std::size_t i = 0; i < wave.frames(); ++i) {
        if (stereo) {
            wave.left()[i] += wetLeft[i] * wetGain;
            wave.right()[i] += wetRight[i] * wetGain;
        } else {
            wave.left()[i] += (wetLeft[i] + wetRight[i]) * 0.5f * wetGain;
        }
    }
}

void filterWave(Wave& wave, const Biquad& prototype) {
    const int channels = wave.channels();
    for (int c = 0; c < channels; ++c) {
        std::vector<float>& samples = c == 0 ? wave.left() : wave.right();
        // A fresh copy keeps the left channel's history out of the right one.
        Biquad filter = prototype;
        if (wave.circular()) {
            for (float s : samples) filter.process(s);  // warm-up round
        }
        filter.processAll(samples);
    }
}

}  // namespace boltreef::tools::soundgen

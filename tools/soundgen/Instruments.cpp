/*
 * Synthesizes single notes and percussion hits as mono sample buffers, keeping nothing between
 * calls, so equal arguments give equal sound. Struck bars and blocks sum decaying sines through
 * one shared helper; the other voices use phase modulation, stacked harmonics, filtered noise, a
 * recirculating delay line or a sine with a running phase. Raised-cosine gains shape the onsets
 * and, apart from the shaker, the endings. Held voices allocate time beyond the requested
 * duration, so their buffers outlast the note by the release.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Filters.h"
#include "Random.h"
#include "Wave.h"

namespace boltreef::tools::soundgen::instruments {

namespace {

constexpr double TWO_PI = 2.0 * M_PI;

// Negative durations give zero samples and fractions are dropped: 0.006 s is 264.6, so 264
// samples.
std::size_t samplesOf(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * SAMPLE_RATE); }

// Raised-cosine onset over `seconds`: no click however fast the attack.
double attack(double t, double seconds) { return t >= seconds ? 1.0 : 0.5 - 0.5 * std::cos(M_PI * t / seconds); }

// Gain for a note held `held` seconds then released over `release` seconds.
double release(double t, double held, double releaseSeconds) {
    if (t <= held) return 1.0;
    // Halfway through the fade r is 0.5 and the gain 0.5. Past r = 1 the gain is pinned to 0,
    // because the cosine would climb again.
    const double r = (t - held) / releaseSeconds;
    return r >= 1.0 ? 0.0 : 0.5 + 0.5 * std::cos(M_PI * r);
}

// The ratio multiplies the note's frequency; decay is the time in seconds to fall to about 37 %.
struct Partial {
    double ratio, amplitude, decay;
};

std::vector<float> modal(double hz, const std::vector<Partial>& partials, double onset, double seconds) {
    std::vector<float> out(samplesOf(seconds), 0.0f);
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        // Partials above 19845 Hz are dropped before they can fold back as false low tones. A
        // ratio of 9.2 is thus lost for notes above about 2157 Hz.
        if (f > SAMPLE_RATE * 0.45) continue;
        const double w = TWO_PI * f / SAMPLE_RATE;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            out[i] += static_cast<float>(p.amplitude * std::exp(-t / p.decay) * std::sin(w * static_cast<double>(i)));
        }
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        // The onset and a 20 ms closing fade are applied once to the sum, so the buffer ends near
        // zero even if a partial still rings. The length must therefore exceed 0.02 s.
        out[i] *= static_cast<float>(attack(t, onset) * release(t, seconds - 0.02, 0.02));
    }
    return out;
}

}  // namespace

// Equal temperament around note 69: 69 gives 440 Hz, 81 gives 880 Hz, and fractional notes fall in
// between.
double midiToHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

std::vector<float> marimba(double hz, double velocity) {
    // Low bars ring longer: the decay is 0.45 s at 440 Hz and about 1.03 s at 110 Hz, within the
    // clamp.
    const double body = std::clamp(0.45 * std::pow(440.0 / hz, 0.6), 0.08, 1.3);
    // Velocity weights the overtones here, the highest by its square, and scales the whole note
    // again at the end. A soft hit is therefore duller as well as quieter.
    const double bright = 0.35 + 0.65 * velocity;
    std::vector<float> out = modal(hz,
                                   {{1.0, 1.0, body},
                                    {3.93, 0.32 * bright, body * 0.22},
                                    {9.2, 0.10 * bright * bright, body * 0.07}},
                                   0.0015, std::min(2.5, body * 6.0));
    // The mallet's felt: a few milliseconds of soft, low-passed noise.
    Random random(static_cast<unsigned>(hz * 7.0));
    Biquad felt = Biquad::lowPass(std::min(4000.0, hz * 6.0));
    for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), samplesOf(0.006)); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        out[i] += felt.process(random.noise()) * static_cast<float>(0.12 * bright * std::exp(-t / 0.0015));
    }
    for (float& s : out) s *= static_cast<float>(velocity);
    return out;
}

std::vector<float> bell(double hz, double velocity, double decaySeconds) {
    // After four decay times about 2 % of the level is left, which the 50 ms release takes to
    // zero.
    const double seconds = decaySeconds * 4.0;
    std::vector<float> out(samplesOf(seconds));
    const double wc = TWO_PI * hz / SAMPLE_RATE;
    const double wm = wc * 3.5;
    const double wShimmer = TWO_PI * hz * 2.0 * 1.0015 / SAMPLE_RATE;  // slow beating octave
    const double index0 = 0.6 + 0.8 * velocity;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double n = static_cast<double>(i);
        // The modulation fades faster than the note, so a bright strike settles towards a plain
        // sine. At velocity 1 the index falls from 1.4 to about 0.52 in 0.25 s.
        const double index = index0 * std::exp(-t / 0.25);
        const double env = std::exp(-t / decaySeconds) * attack(t, 0.002) * release(t, seconds - 0.05, 0.05);
        const double tone = std::sin(wc * n + index * std::sin(wm * n)) + 0.18 * std::sin(wShimmer * n) * std::exp(-t / 0.6);
        out[i] = static_cast<float>(velocity * env * tone);
    }
    return out;
}

std::vector<float> celesta(double hz, double velocity) {
    std::vector<float> out = modal(hz, {{1.0, 1.0, 0.7}, {2.0, 0.25, 0.35}, {3.0, 0.1, 0.15}, {5.04, 0.05, 0.06}},
                                   0.001, 2.6);
    // Velocity scales loudness alone here; the mix of partials stays the same.
    for (float& s : out) s *= static_cast<float>(velocity);
    return out;
}

std::vector<float> electricPiano(double hz, double velocity, double seconds) {
    // The release takes 0.3 s from the end of the hold, leaving 0.05 s of silence.
    const double total = seconds + 0.35;
    std::vector<float> out(samplesOf(total));
    for (int voice = 0; voice < 2; ++voice) {
        // At 440 Hz the second voice is about 1 Hz higher, so the pair swells and fades roughly
        // once a second.
        const double f = hz * (voice == 0 ? 1.0 : 1.0023);  // light chorus
        const double wc = TWO_PI * f / SAMPLE_RATE;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            const double n = static_cast<double>(i);
            const double index = (0.25 + 1.1 * velocity * std::exp(-t / 0.35));
            // The bracket drops quickly towards 35 %, while the 3 s decay keeps a long hold
            // fading.
            const double env = attack(t, 0.006) * (0.35 + 0.65 * std::exp(-t / 0.9)) * std::exp(-t / 3.0) *
                               release(t, seconds, 0.3);
            out[i] += static_cast<float>(0.5 * velocity * env * std::sin(wc * n + index * std::sin(wc * n)));
        }
    }
    return out;
}

std::vector<float> pad(double hz, double velocity, double seconds) {
    // The rise is at most 40 % of the hold, so full level is reached before the release starts:
    // 0.4 s for a 1 s note, 0.6 s from 1.5 s upwards.
    const double rise = std::min(0.6, seconds * 0.4);
    const double total = seconds + 0.8;
    std::vector<float> out(samplesOf(total));
    // The voices straddle the nominal pitch: 440 Hz becomes about 438.5 and 441.5 Hz, beating near
    // 3 Hz.
    const double detune[] = {0.9965, 1.0035};
    for (double d : detune) {
        const double w = TWO_PI * hz * d / SAMPLE_RATE;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            const double n = static_cast<double>(i);
            const double env = attack(t, rise) * release(t, seconds, 0.8);
            const double tone = std::sin(w * n) + 0.3 * std::sin(2 * w * n) + 0.08 * std::sin(3 * w * n);
            out[i] += static_cast<float>(0.5 * velocity * env * tone);
        }
    }
    return out;
}

std::vector<float> pluck(double hz, double velocity, double brightness, unsigned seed) {
    // Delay line of period P = N + 0.5 (averaging filter) + allpass fraction.
    const double period = SAMPLE_RATE / hz;
    // At 440 Hz the period is 100.23 samples, giving length 99, fraction 0.727 and coefficient
    // 0.158. The extra 0.1 keeps the fraction at 0.1 or more and so the coefficient at about 0.82
    // or less, clear of 1, where the all-pass would ring. The pitch must be low enough to leave a
    // length of at least 1.
    const int length = static_cast<int>(std::floor(period - 0.5 - 0.1));
    const double fraction = period - 0.5 - length;
    const double coefficient = (1 - fraction) / (1 + fraction);
    std::vector<float> line(static_cast<std::size_t>(length));
    Random random(seed);
    Biquad excite = Biquad::lowPass(std::clamp(hz * (2.0 + 10.0 * brightness), 200.0, 12000.0));
    for (int k = 0; k < 3 * length; ++k) excite.process(random.noise());  // settle the filter
    for (float& s : line) s = excite.process(random.noise());
    // Remove the excitation's mean so the string does not sit off zero.
    float mean = 0;
    for (float s : line) mean += s;
    mean /= static_cast<float>(line.size());
    // The loop's averaging damps a constant less than any tone, so an offset would outlast the
    // note's overtones.
    for (float& s : line) s -= mean;

    const double seconds = std::clamp(1.8 * std::pow(220.0 / hz, 0.5), 0.4, 2.5);
    // The line is traversed about hz times a second, so this per-trip factor multiplies up to
    // 0.001 after seconds * hz trips. Averaging makes high overtones die sooner.
    const double loss = std::pow(0.001, 1.0 / (seconds * hz));  // -60 dB over `seconds`
    std::vector<float> out(samplesOf(seconds));
    std::size_t pos = 0;
    float previous = 0, allpassIn = 0, allpassOut = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float current = line[pos];
        const float averaged = static_cast<float>(loss * 0.5 * (current + previous));
        previous = current;
        // First-order all-pass supplying the fractional delay. It needs the previous input and
        // output, so both are updated after this line.
        const float tuned = static_cast<float>(coefficient * (averaged - allpassOut) + allpassIn);
        allpassIn = averaged;
        allpassOut = tuned;
        line[pos] = tuned;
        pos = (pos + 1) % line.size();
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        out[i] = static_cast<float>(current * velocity * attack(t, 0.001) * release(t, seconds - 0.05, 0.05));
    }
    return out;
}

std::vector<float> bass(double hz, double velocity, double seconds) {
    const double total = seconds + 0.12;
    std::vector<float> out(samplesOf(total));
    const double w = TWO_PI * hz / SAMPLE_RATE;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double n = static_cast<double>(i);
        const double env = attack(t, 0.004) * (0.4 + 0.6 * std::exp(-t / 0.25)) * release(t, seconds, 0.1);
        // The second harmonic falls from 0.40 to 0.15 and the third from 0.1 to nothing, leaving a
        // rounder tone after the pluck.
        const double bright = std::exp(-t / 0.12);
        const double tone = std::sin(w * n) + (0.15 + 0.25 * bright) * std::sin(2 * w * n) + 0.1 * bright * std::sin(3 * w * n);
        out[i] = static_cast<float>(velocity * env * tone);
    }
    return out;
}

std::vector<float> kick(double velocity) {
    std::vector<float> out(samplesOf(0.35));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double f = 48.0 + 70.0 * std::exp(-t / 0.035);
        // The pitch slides from 118 Hz towards 48 Hz, so phase is summed step by step; multiplying
        // the current frequency by t would bend the pitch wrongly.
        phase += TWO_PI * f / SAMPLE_RATE;
        const double env = attack(t, 0.002) * std::exp(-t / 0.12) * release(t, 0.3, 0.05);
        out[i] = static_cast<float>(velocity * env * std::sin(phase));
    }
    return out;
}

std::vector<float> shaker(double velocity, unsigned seed) {
    std::vector<float> out(samplesOf(0.09));
    Random random(seed);
    Biquad high = Biquad::highPass(5500.0);
    Biquad soft = Biquad::lowPass(11000.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double env = attack(t, 0.006) * std::exp(-t / 0.022);
        // The two filters leave mainly the band between 5.5 and 11 kHz. The envelope is applied
        // after them, so their history sees steady noise.
        out[i] = static_cast<float>(velocity * env) * soft.process(high.process(random.noise()));
    }
    return out;
}

std::vector<float> woodBlock(double hz, double velocity, unsigned seed) {
    std::vector<float> out = modal(hz, {{1.0, 1.0, 0.035}, {2.71, 0.35, 0.015}}, 0.0008, 0.18);
    Random random(seed);
    Biquad band = Biquad::bandPass(hz * 2.0, 3.0);
    // By 10 ms the noise has decayed below 1 % of its start, so stopping there leaves no audible
    // step.
    for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), samplesOf(0.01)); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        out[i] += band.process(random.noise()) * static_cast<float>(0.6 * std::exp(-t / 0.002));
    }
    for (float& s : out) s *= static_cast<float>(velocity);
    return out;
}

std::vector<float> bubble(double hz, double seconds, double velocity, double rise) {
    std::vector<float> out(samplesOf(seconds));
    double phase = 0;
    // Chosen so that the pitch reaches hz * rise at the end: 400 Hz with rise 2.2 passes 593 Hz
    // halfway and ends at 880 Hz. Both rise and seconds must be positive; a rise below 1 makes the
    // pitch fall.
    const double k = std::log(rise) / seconds;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        phase += TWO_PI * hz * std::exp(k * t) / SAMPLE_RATE;
        // The decay scales with the duration, so short and long bubbles fade in the same
        // proportion.
        const double env = attack(t, 0.003) * std::exp(-t / (seconds * 0.3)) * release(t, seconds - 0.01, 0.01);
        out[i] = static_cast<float>(velocity * env * std::sin(phase));
    }
    return out;
}

}  // namespace boltreef::tools::soundgen::instruments

#pragma once
#include <vector>

namespace boltreef::tools::soundgen {

// One note of an instrument, rendered as a mono voice at SAMPLE_RATE. `velocity` is
// 0..1 and shapes loudness and brightness; durations are seconds.
namespace instruments {

double midiToHz(double midiNote);

// Struck wooden bar: tuned partials at 1, 3.9 and 9.2 with fast-fading overtones.
std::vector<float> marimba(double hz, double velocity);
// Soft FM bell (inharmonic 1 : 3.5 modulator) with a slow shimmer.
std::vector<float> bell(double hz, double velocity, double decaySeconds = 1.4);
// Glassy high bell with clean partials, for sparkles.
std::vector<float> celesta(double hz, double velocity);
// Warm FM electric piano (1 : 1 modulator), held for `seconds`.
std::vector<float> electricPiano(double hz, double velocity, double seconds);
// Slow, airy pad of two detuned voices, held for `seconds`.
std::vector<float> pad(double hz, double velocity, double seconds);
// Plucked string / kalimba (Karplus-Strong with a tuned fractional delay).
std::vector<float> pluck(double hz, double velocity, double brightness, unsigned seed);
// Round plucked bass, held for `seconds`.
std::vector<float> bass(double hz, double velocity, double seconds);

// Soft kick: a short falling sine.
std::vector<float> kick(double velocity);
// Shaker: a short tick of high noise.
std::vector<float> shaker(double velocity, unsigned seed);
// Wood block / claw click around `hz`.
std::vector<float> woodBlock(double hz, double velocity, unsigned seed);
// One rising air bubble ("bloop"): a sine whose pitch climbs from `hz`.
std::vector<float> bubble(double hz, double seconds, double velocity, double rise = 2.2);

}  // namespace instruments
}  // namespace boltreef::tools::soundgen

#include "EffectRecipes.h"

#include <cmath>

#include "Filters.h"
#include "Instruments.h"
#include "Random.h"

namespace boltreef::tools::soundgen {

namespace in = instruments;

namespace {

constexpr float EFFECT_PEAK = 0.8f;  // headroom under full scale; no effect clips

double hz(double midi) { return in::midiToHz(midi); }

// Common finish: no rumble or DC, a touch of room, trimmed tail, fixed peak.
Wave finish(Wave wave, float reverbWet = 0.12f, double reverbSize = 0.8) {
    filterWave(wave, Biquad::highPass(35.0));
    if (reverbWet > 0) addReverb(wave, Reverb(reverbSize, 0.78, 0.35), reverbWet);
    wave.trimSilence(0.0015f * wave.peak(), 0.04);
    wave.fadeOutEnd(0.02);
    wave.normalize(EFFECT_PEAK);
    return wave;
}

std::vector<float> noise(double seconds, unsigned seed) {
    Random random(seed);
    std::vector<float> out(static_cast<std::size_t>(seconds * SAMPLE_RATE));
    for (float& s : out) s = random.noise();
    return out;
}

// Attack `a` then exponential decay `tau` (seconds), applied in place; the last
// 40 ms fade to zero so the voice never stops on a click.
void envelope(std::vector<float>& v, double a, double tau) {
    const double end = static_cast<double>(v.size()) / SAMPLE_RATE;
    constexpr double tail = 0.04;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double rise = t < a ? 0.5 - 0.5 * std::cos(M_PI * t / a) : 1.0;
        const double fall = t > end - tail ? 0.5 + 0.5 * std::cos(M_PI * (t - (end - tail)) / tail) : 1.0;
        v[i] *= static_cast<float>(rise * fall * std::exp(-t / tau));
    }
}

void bubbles(Wave& wave, Random& random, int count, double from, double to, double lowHz, double highHz, float gain) {
    for (int i = 0; i < count; ++i) {
        const double start = random.range(from, to);
        const double f = random.range(lowHz, highHz);
        const double length = random.range(0.04, 0.09) * std::sqrt(600.0 / f);
        wave.mix(in::bubble(f, length, random.range(0.5, 1.0), random.range(1.8, 2.8)), start, gain);
    }
}

Wave button() {
    Wave w(0.5, 1, false);
    w.mix(in::marimba(hz(84), 0.8), 0.0, 1.0f);
    w.mix(in::marimba(hz(96), 0.5), 0.0, 0.25f);
    return finish(w, 0.08f);
}

Wave linkButton() {
    Wave w(0.7, 1, false);
    w.mix(in::celesta(hz(79), 0.8), 0.0, 0.9f);
    w.mix(in::celesta(hz(86), 0.8), 0.07, 0.9f);
    w.mix(in::bubble(700, 0.06, 0.6), 0.0, 0.35f);
    return finish(w, 0.1f);
}

Wave medal() {
    Wave w(2.2, 1, false);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) w.mix(in::celesta(hz(notes[i]), 0.75), 0.065 * i, 0.7f);
    w.mix(in::bell(hz(84), 0.7, 0.8), 0.26, 0.6f);
    w.mix(in::bell(hz(91), 0.5, 0.7), 0.26, 0.35f);
    Random random(11);
    for (int i = 0; i < 6; ++i) {  // sparkle
        w.mix(in::celesta(hz(100 + 3 * std::floor(random.range(0, 4))), 0.4), 0.3 + random.range(0, 0.6), 0.18f);
    }
    return finish(w, 0.18f, 1.0);
}

Wave nutCompleted() {
    Wave w(2.8, 1, false);
    const double run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) w.mix(in::marimba(hz(run[i]), 0.85), 0.09 * i, 0.8f);
    const double chord[] = {72, 76, 79, 84};
    for (double n : chord) w.mix(in::bell(hz(n), 0.55, 0.9), 0.42, 0.3f);
    const double low[] = {48, 55, 64};
    for (double n : low) w.mix(in::electricPiano(hz(n), 0.6, 0.9), 0.42, 0.3f);
    w.mix(in::marimba(hz(88), 0.7), 0.42, 0.5f);
    Random random(5);
    bubbles(w, random, 8, 0.45, 1.2, 500, 1100, 0.22f);
    return finish(w, 0.16f, 1.0);
}

Wave gameOver() {
    Wave w(2.6, 1, false);
    const double fall[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        w.mix(in::marimba(hz(fall[i]), 0.7), 0.22 * i, 0.8f);
        w.mix(in::electricPiano(hz(fall[i] - 12), 0.45, 0.18), 0.22 * i, 0.35f);
    }
    w.mix(in::marimba(hz(64), 0.75), 0.66, 0.85f);
    w.mix(in::electricPiano(hz(52), 0.5, 0.9), 0.66, 0.45f);
    w.mix(in::electricPiano(hz(48), 0.5, 0.9), 0.66, 0.35f);
    w.mix(in::bubble(420, 0.35, 0.7, 0.45), 0.7, 0.35f);  // a sinking "bloop"
    return finish(w, 0.16f, 1.0);
}

Wave nutScrew() {
    Wave w(1.3, 1, false);
    for (int i = 0; i < 7; ++i) {
        const double f = 1300.0 * std::pow(1.08, i);
        w.mix(in::woodBlock(f, 0.6 + 0.05 * i, 30 + i), 0.07 * i, 0.7f);
        w.mix(in::celesta(f * 1.5, 0.25), 0.07 * i, 0.12f);
    }
    w.mix(in::celesta(hz(93), 0.8), 0.52, 0.7f);
    w.mix(in::bell(hz(81), 0.5, 0.5), 0.52, 0.35f);
    return finish(w, 0.12f);
}

Wave nutTakesBonus() {
    Wave w(0.8, 1, false);
    w.mix(in::bubble(520, 0.12, 0.9, 2.6), 0.0, 0.8f);
    w.mix(in::celesta(hz(88), 0.6), 0.05, 0.45f);
    w.mix(in::celesta(hz(95), 0.5), 0.09, 0.3f);
    return finish(w, 0.12f);
}

Wave collectStar() {
    Wave w(1.4, 1, false);
    const double notes[] = {91, 95, 98};
    for (int i = 0; i < 3; ++i) w.mix(in::celesta(hz(notes[i]), 0.7), 0.045 * i, 0.6f);
    w.mix(in::bell(hz(79), 0.5, 0.6), 0.09, 0.4f);
    Random random(17);
    bubbles(w, random, 3, 0.0, 0.15, 700, 1200, 0.2f);
    return finish(w, 0.16f);
}

Wave cannonShoots() {
    Wave w(1.4, 1, false);
    std::vector<float> thump(static_cast<std::size_t>(0.5 * SAMPLE_RATE));
    double phase = 0;
    for (std::size_t i = 0; i < thump.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        phase += 2 * M_PI * (45.0 + 110.0 * std::exp(-t / 0.04)) / SAMPLE_RATE;
        thump[i] = static_cast<float>(std::sin(phase));
    }
    envelope(thump, 0.002, 0.16);
    w.mix(thump, 0.0, 1.0f);
    std::vector<float> whoosh = noise(0.6, 3);
    Biquad low = Biquad::lowPass(900.0);
    low.processAll(whoosh);
    envelope(whoosh, 0.004, 0.12);
    w.mix(whoosh, 0.0, 0.9f);
    Random random(9);
    bubbles(w, random, 9, 0.06, 0.6, 350, 900, 0.3f);
    return finish(w, 0.14f);
}

Wave crab() {
    Wave w(0.6, 1, false);
    const double clicks[] = {1650, 1320, 1650, 1480};
    for (int i = 0; i < 4; ++i) w.mix(in::woodBlock(clicks[i], i == 3 ? 0.55 : 0.8, 40 + i), 0.075 * i, 0.8f);
    w.mix(in::marimba(hz(76), 0.5), 0.0, 0.25f);
    return finish(w, 0.08f);
}

Wave shark() {
    Wave w(1.4, 1, false);
    // Swoosh: noise through a band-pass whose centre sweeps up and back down.
    std::vector<float> swoosh = noise(0.8, 21);
    Biquad band = Biquad::bandPass(300.0, 2.0);
    Biquad soft = Biquad::lowPass(2500.0);
    for (std::size_t i = 0; i < swoosh.size(); ++i) {
        if (i % 32 == 0) {
            const double t = static_cast<double>(i) / static_cast<double>(swoosh.size());
            band.retune(Biquad::bandPass(250.0 + 900.0 * std::sin(M_PI * t) * std::sin(M_PI * t), 2.0));
        }
        const double t = static_cast<double>(i) / static_cast<double>(swoosh.size());
        swoosh[i] = soft.process(band.process(swoosh[i])) * static_cast<float>(std::sin(M_PI * t));
    }
    w.mix(swoosh, 0.0, 2.2f);
    w.mix(in::bass(hz(40), 0.9, 0.16), 0.02, 0.55f);
    w.mix(in::bass(hz(41), 0.9, 0.3), 0.22, 0.55f);
    return finish(w, 0.12f);
}

Wave itemDisappears() {
    Wave w(0.7, 1, false);
    w.mix(in::bubble(650, 0.08, 1.0, 3.0), 0.0, 0.8f);
    std::vector<float> pop = noise(0.02, 12);
    Biquad band = Biquad::bandPass(2200.0, 2.0);
    band.processAll(pop);
    envelope(pop, 0.0008, 0.004);
    w.mix(pop, 0.0, 0.6f);
    Random random(13);
    bubbles(w, random, 4, 0.03, 0.2, 800, 1400, 0.35f);
    return finish(w, 0.1f);
}

Wave bomb(unsigned variant) {
    Wave w(2.0, 1, false);
    Random random(100 + variant);
    const double base[] = {62.0, 52.0, 74.0};
    std::vector<float> boom(static_cast<std::size_t>(0.9 * SAMPLE_RATE));
    double phase = 0;
    for (std::size_t i = 0; i < boom.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        phase += 2 * M_PI * (base[variant] * (0.6 + 1.2 * std::exp(-t / 0.06))) / SAMPLE_RATE;
        boom[i] = static_cast<float>(std::sin(phase));
    }
    envelope(boom, 0.002, 0.3);
    w.mix(boom, 0.0, 1.0f);
    std::vector<float> rumble = noise(1.2, 200 + variant);
    Biquad low1 = Biquad::lowPass(500.0 + 150.0 * variant), low2 = Biquad::lowPass(700.0);
    for (float& s : rumble) s = low2.process(low1.process(s));
    envelope(rumble, 0.003, 0.28);
    w.mix(rumble, 0.0, 2.0f);
    bubbles(w, random, 12 + 3 * static_cast<int>(variant), 0.12, 1.1, 300, 900, 0.22f);
    return finish(w, 0.2f, 1.1);
}

Wave spring(unsigned variant) {
    Wave w(1.0, 1, false);
    const double base[] = {220.0, 262.0, 196.0};
    const double wobble[] = {13.0, 16.0, 10.0};
    std::vector<float> boing(static_cast<std::size_t>(0.7 * SAMPLE_RATE));
    double phase = 0;
    for (std::size_t i = 0; i < boing.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double f = base[variant] * (1.0 + 0.3 * std::exp(-t / 0.22) * std::sin(2 * M_PI * wobble[variant] * t)) *
                         (1.0 + 0.25 * std::exp(-t / 0.05));
        phase += 2 * M_PI * f / SAMPLE_RATE;
        boing[i] = static_cast<float>(std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase));
    }
    envelope(boing, 0.002, 0.17);
    w.mix(boing, 0.0, 0.9f);
    w.mix(in::woodBlock(900.0 + 150.0 * variant, 0.5, 60 + variant), 0.0, 0.4f);
    return finish(w, 0.1f);
}

// Scales a rendered effect by `db` so the set sounds even: interface clicks sit
// under the game events, bass-heavy booms keep the full peak.
std::function<Wave()> at(Wave (*render)(), double db) {
    return [render, db] {
        Wave wave = render();
        wave.normalize(EFFECT_PEAK * static_cast<float>(std::pow(10.0, db / 20.0)));
        return wave;
    };
}

std::function<Wave()> at(Wave (*render)(unsigned), unsigned variant, double db) {
    return [render, variant, db] {
        Wave wave = render(variant);
        wave.normalize(EFFECT_PEAK * static_cast<float>(std::pow(10.0, db / 20.0)));
        return wave;
    };
}

}  // namespace

std::vector<Recipe> effectRecipes() {
    return {
        {"button", at(button, -5)},
        {"link_button", at(linkButton, -5)},
        {"medal", at(medal, -1)},
        {"nut_completed", at(nutCompleted, 0)},
        {"game_over", at(gameOver, 0)},
        {"nut_screw", at(nutScrew, -3)},
        {"nut_takes_bonus", at(nutTakesBonus, -2)},
        {"collect_star", at(collectStar, -1)},
        {"cannon_shoots", at(cannonShoots, 0)},
        {"crab", at(crab, 0)},
        {"shark", at(shark, 0)},
        {"item_disappears", at(itemDisappears, 0)},
        {"bomb_1", at(bomb, 0, 0)},
        {"bomb_2", at(bomb, 1, 0)},
        {"bomb_3", at(bomb, 2, 0)},
        {"spring_1", at(spring, 0, -2)},
        {"spring_2", at(spring, 1, -2)},
        {"spring_3", at(spring, 2, -2)},
    };
}

}  // namespace boltreef::tools::soundgen

/*
 * Renders two sixteen-bar background loops from note tables. A local Song turns bar and beat
 * positions into seconds and mixes instrument voices into one circular stereo wave, so a voice
 * that outlasts the last bar carries on at the start. Both recipes walk the bars in order, go
 * twice through an eight-bar chord table and change the arrangement at bar 8. Bubbles are
 * scattered after the bars, then finish() applies reverb and filters and sets the level. Timing,
 * velocities and bubbles share one random generator, so the order of calls shapes the result.
 */
#include "MusicRecipes.h"

#include <cmath>

#include "Filters.h"
#include "Instruments.h"
#include "Random.h"

namespace boltreef::tools::soundgen {

namespace in = instruments;

namespace {

// Highest sample magnitude of a finished loop, below the full scale of 1.0; in 16-bit PCM it comes
// to about 23592 of 32767.
constexpr float MUSIC_PEAK = 0.72f;

struct Note {
    double beat;    // from the start of the bar
    int midi;
    double beats;   // length
};

// A loop of whole bars in 4/4 with a little human timing.
class Song {
public:
    // The length is a whole number of bars, so the wave wraps exactly on a bar line: 16 bars at
    // 108 bpm are 64 beats, about 35.56 s or 1568000 frames.
    Song(double bpm, int bars, unsigned seed)
        : beatSeconds_(60.0 / bpm), bars_(bars), wave_(bars * 4 * 60.0 / bpm, 2, true), random_(seed) {}

    // Bars and beats count from zero: bar 2, beat 1.5 at 100 bpm is beat 9.5 of the loop, 5.7 s
    // in.
    double at(int bar, double beat) const { return (bar * 4 + beat) * beatSeconds_; }
    double beats(double count) const { return count * beatSeconds_; }
    int bars() const { return bars_; }
    Random& random() { return random_; }
    Wave& wave() { return wave_; }

    // Places a voice with a few milliseconds of looseness.
    void place(const std::vector<float>& voice, int bar, double beat, float gain, float pan, double looseness = 0.006) {
        // Downbeats get only 0.3 of the looseness, so the default 6 ms shrinks to 1.8 ms and the
        // bar line stays firm. A voice nudged before time zero wraps to the loop's end. A number
        // is drawn even when looseness is 0, so adding or removing a placed voice shifts the
        // random values of everything after it.
        wave_.mix(voice, at(bar, beat) + random_.range(-looseness, looseness) * (beat == 0 ? 0.3 : 1.0), gain, pan);
    }

    // A few quiet bubbles drifting past, anywhere in the loop.
    void sprinkleBubbles(int count, float gain) {
        for (int i = 0; i < count; ++i) {
            const double start = random_.range(0, wave_.seconds());
            const double f = random_.range(380, 1000);
            // Lower bubbles last longer: the random length is scaled by about 1.26 at 380 Hz, 1 at
            // 600 Hz and 0.77 at 1000 Hz.
            const double length = random_.range(0.05, 0.1) * std::sqrt(600.0 / f);
            wave_.mix(in::bubble(f, length, random_.range(0.4, 1.0), random_.range(1.8, 2.6)), start, gain,
                      static_cast<float>(random_.range(-0.8, 0.8)));
        }
    }

    Wave finish() {
        addReverb(wave_, Reverb(1.3, 0.84, 0.45), 0.3f);
        filterWave(wave_, Biquad::lowPass(10000.0));
        filterWave(wave_, Biquad::highPass(30.0));
        // Comes last because reverb and filtering both change the peak that this sets.
        wave_.normalize(MUSIC_PEAK);
        return wave_;
    }

private:
    double beatSeconds_;
    int bars_;
    Wave wave_;
    Random random_;
};

double hz(int midi) { return in::midiToHz(midi); }

// --- menu: F major, 100 bpm, 16 bars (38.4 s). Calm and friendly.

Wave menu() {
    Song song(100, 16, 2024);
    // Chord tones from low to high (used for pad, piano and arpeggio) and the bass root.
    struct Chord {
        // Needs at least four entries, since the arpeggio indexes 0 to 3.
        std::vector<int> tones;
        int root;
    };
    // One chord per bar; the melody tables are indexed by the same bar % 8, so they need eight
    // rows as well.
    const std::vector<Chord> chords = {
        {{53, 57, 60, 64}, 41},  // Fmaj7
        {{50, 57, 60, 64}, 38},  // Dm9 (no third in the voicing's bottom)
        {{46, 53, 57, 62}, 46},  // Bbmaj7 (open: no A against Bb)
        {{48, 53, 55, 57}, 36},  // C6sus
        {{52, 55, 57, 60}, 45},  // Am7
        {{50, 53, 57, 60}, 38},  // Dm7
        {{50, 53, 55, 58}, 43},  // Gm7
        {{48, 53, 55, 58}, 36},  // C7sus
    };
    const std::vector<std::vector<Note>> melodyA = {
        {{0, 72, 1}, {1, 69, 0.5}, {1.5, 72, 0.5}, {2, 77, 1.5}, {3.5, 76, 0.5}},
        {{0, 74, 1.5}, {1.5, 76, 0.5}, {2, 77, 1}, {3, 81, 1}},
        {{0, 77, 1.5}, {1.5, 74, 0.5}, {2, 70, 1}, {3, 74, 1}},
        {{0, 72, 2.5}, {3, 67, 0.5}, {3.5, 69, 0.5}},
        {{0, 72, 1}, {1, 76, 1}, {2, 79, 1.5}, {3.5, 76, 0.5}},
        {{0, 77, 1.5}, {1.5, 76, 0.5}, {2, 74, 1}, {3, 72, 1}},
        {{0, 70, 1}, {1, 74, 1}, {2, 77, 1}, {3, 79, 1}},
        {{0, 79, 2}},
    };
    const std::vector<std::vector<Note>> melodyB = {
        {{0, 81, 1}, {1, 79, 0.5}, {1.5, 77, 0.5}, {2, 84, 1.5}, {3.5, 81, 0.5}},
        {{0, 81, 1.5}, {1.5, 79, 0.5}, {2, 77, 1}, {3, 76, 1}},
        {{0, 74, 1}, {1, 77, 1}, {2, 82, 1.5}, {3.5, 81, 0.5}},
        {{0, 79, 3}, {3.5, 76, 0.5}},
        {{0, 76, 1}, {1, 79, 1}, {2, 84, 1}, {3, 81, 1}},
        {{0, 81, 1.5}, {1.5, 77, 0.5}, {2, 74, 2}},
        {{0, 74, 1}, {1, 77, 0.5}, {1.5, 79, 0.5}, {2, 82, 1}, {3, 81, 1}},
        {{0, 79, 2}, {2, 77, 1}},
    };
    // Indexes into the chord's tones, one per half beat. Bar 0 gives 65, 69, 72, 76, 72, 69, 76,
    // 72 after the octave lift below.
    const int arpeggio[] = {0, 1, 2, 3, 2, 1, 3, 2};

    for (int bar = 0; bar < song.bars(); ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar % 8)];
        const bool second = bar >= 8;
        for (int tone : chord.tones) {
            song.place(in::pad(hz(tone), 0.5, song.beats(3.9)), bar, 0, 0.07f, 0.0f, 0.0);
            song.place(in::electricPiano(hz(tone), 0.55, song.beats(1.3)), bar, 0, 0.11f, -0.2f);
            song.place(in::electricPiano(hz(tone), 0.4, song.beats(0.9)), bar, 2.5, 0.08f, -0.2f);
        }
        for (int step = 0; step < 8; ++step) {
            const int tone = chord.tones[static_cast<std::size_t>(arpeggio[step])] + 12;
            // On-beat steps land in 0.70 to 0.80 and off-beat steps in 0.50 to 0.60, so the jitter
            // never blurs the accent.
            const double velocity = (step % 2 == 0 ? 0.75 : 0.55) + song.random().range(-0.05, 0.05);
            song.place(in::marimba(hz(tone), velocity), bar, step * 0.5, 0.26f, -0.45f);
        }
        song.place(in::bass(hz(chord.root), 0.8, song.beats(1.4)), bar, 0, 0.42f, 0.0f, 0.0);
        // A fifth, then an octave, above the root: with root 41 the bar plays 41, 48, 53.
        song.place(in::bass(hz(chord.root + 7), 0.6, song.beats(0.8)), bar, 2, 0.32f, 0.0f);
        song.place(in::bass(hz(chord.root + 12), 0.5, song.beats(0.4)), bar, 3.5, 0.25f, 0.0f);

        const auto& melody = second ? melodyB : melodyA;
        for (const Note& note : melody[static_cast<std::size_t>(bar % 8)]) {
            // The written note length only sets the bell's decay: 1.5 beats give 0.5 + 0.525 =
            // 1.025 s.
            song.place(in::bell(hz(note.midi), 0.6, 0.5 + 0.35 * note.beats), bar, note.beat, 0.2f, 0.35f);
            // This lower octave draws its own timing offset, so it can sound a few milliseconds
            // apart from the bell.
            if (second) song.place(in::marimba(hz(note.midi - 12), 0.5), bar, note.beat, 0.16f, 0.2f);
        }

        song.place(in::kick(0.8), bar, 0, 0.35f, 0.0f, 0.0);
        song.place(in::kick(0.6), bar, 2, 0.3f, 0.0f, 0.0);
        if (bar % 2 == 1) song.place(in::kick(0.45), bar, 3.5, 0.22f, 0.0f, 0.0);
        for (int step = 0; step < 8; ++step) {
            // Off-beat ticks come 0.04 beat late, 24 ms at this tempo, and are also the louder
            // ones.
            const double swing = step % 2 == 1 ? 0.04 : 0.0;
            const float gain = step % 2 == 1 ? 0.22f : 0.12f;
            song.place(in::shaker(0.8, static_cast<unsigned>(bar * 8 + step)), bar, step * 0.5 + swing, gain, 0.5f);
        }
        song.place(in::woodBlock(1050, 0.5, static_cast<unsigned>(bar)), bar, 1, 0.1f, 0.3f);
        song.place(in::woodBlock(1050, 0.5, static_cast<unsigned>(bar + 99)), bar, 3, 0.1f, 0.3f);
    }
    // Runs after the bars, so changing the count leaves the random timing of the notes as it was.
    song.sprinkleBubbles(28, 0.06f);
    return song.finish();
}

// --- game_back: D major, 108 bpm, 16 bars (35.6 s). A light groove under play.

Wave gameBack() {
    Song song(108, 16, 777);
    struct Chord {
        // Four tones are needed here too: the pattern, the upper pad and the celesta read index 3.
        std::vector<int> tones;
        int root;
    };
    const std::vector<Chord> chords = {
        {{50, 57, 61, 66}, 38},  // Dmaj7 (open: no C# against D)
        {{57, 59, 62, 66}, 35},  // Bm7
        {{55, 59, 62, 66}, 43},  // Gmaj7
        {{55, 57, 62, 64}, 45},  // A7sus4
        {{50, 57, 61, 66}, 38},  // Dmaj7 (open: no C# against D)
        {{57, 61, 64, 66}, 42},  // F#m7
        {{55, 59, 62, 64}, 40},  // Em7
        {{55, 57, 61, 64}, 45},  // A7
    };
    const std::vector<std::vector<Note>> melody = {
        {{0, 78, 1}, {1, 81, 0.5}, {1.5, 83, 0.5}, {2, 81, 1.5}, {3.5, 78, 0.5}},
        {{0, 74, 1}, {1, 78, 1}, {2, 76, 2}},
        {{0, 74, 0.5}, {0.5, 76, 0.5}, {1, 78, 1}, {2, 83, 1.5}, {3.5, 81, 0.5}},
        {{0, 81, 2}, {2, 79, 1}, {3, 76, 1}},
        {{0, 78, 1.5}, {1.5, 76, 0.5}, {2, 74, 1}, {3, 69, 1}},
        {{0, 73, 1}, {1, 76, 1}, {2, 81, 2}},
        {{0, 79, 1}, {1, 78, 0.5}, {1.5, 76, 0.5}, {2, 74, 1}, {3, 71, 1}},
        {{0, 73, 2}, {2, 76, 1}, {3, 79, 0.5}, {3.5, 81, 0.5}},
    };
    // Kalimba ostinato on sixteenths: which chord tone (-1 = rest) and an octave lift.
    const int pattern[16] = {0, -1, 2, 3, -1, 2, 1, -1, 3, -1, 2, 1, -1, 3, 2, -1};

    for (int bar = 0; bar < song.bars(); ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar % 8)];
        const bool second = bar >= 8;
        for (int step = 0; step < 16; ++step) {
            // Six of the sixteen steps rest. Steps 4 and 12 are among them, so the stronger
            // velocity below is heard on steps 0 and 8 only.
            if (pattern[step] < 0) continue;
            const int tone = chord.tones[static_cast<std::size_t>(pattern[step])] + 12;
            const double velocity = (step % 4 == 0 ? 0.8 : 0.6) + song.random().range(-0.05, 0.05);
            // The ostinato steps back when the bell melody enters at bar 8.
            const float gain = second ? 0.2f : 0.28f;
            song.place(in::pluck(hz(tone), velocity, 0.35, static_cast<unsigned>(bar * 16 + step)), bar, step * 0.25,
                       gain, step % 2 == 0 ? -0.4f : -0.1f, 0.004);
        }
        // Off-beat piano stabs: the groove.
        for (double beat : {0.5, 1.5, 2.5, 3.5}) {
            for (int tone : chord.tones) {
                song.place(in::electricPiano(hz(tone), 0.45, song.beats(0.3)), bar, beat, 0.07f, 0.25f);
            }
        }
        // Only the lowest and highest chord tones are sustained.
        song.place(in::pad(hz(chord.tones[0]), 0.4, song.beats(3.9)), bar, 0, 0.05f, 0.0f, 0.0);
        song.place(in::pad(hz(chord.tones[3]), 0.4, song.beats(3.9)), bar, 0, 0.04f, 0.0f, 0.0);

        // Wooden bass line on the marimba's low end, doubled by a soft sine bass.
        const Note bassLine[] = {{0, chord.root, 1}, {1.5, chord.root + 7, 0.5}, {2, chord.root + 12, 0.5},
                                 {3, chord.root + 7, 0.5}, {3.5, chord.root + 5, 0.5}};
        // Over a root of 38 the line is 38, 45, 50, 45, 43, with the marimba an octave higher. The
        // bass is held for 0.9 of the written length, so half a beat lasts 0.25 s.
        for (const Note& note : bassLine) {
            song.place(in::marimba(hz(note.midi + 12), 0.7), bar, note.beat, 0.22f, 0.0f);
            song.place(in::bass(hz(note.midi), 0.7, song.beats(note.beats * 0.9)), bar, note.beat, 0.3f, 0.0f);
        }

        if (second) {
            for (const Note& note : melody[static_cast<std::size_t>(bar % 8)]) {
                song.place(in::bell(hz(note.midi), 0.55, 0.45 + 0.3 * note.beats), bar, note.beat, 0.19f, 0.4f);
            }
        } else if (bar % 2 == 1) {
            // First half: a call-and-answer of two celesta notes at the end of every other bar.
            song.place(in::celesta(hz(chord.tones[3] + 24), 0.5), bar, 3, 0.12f, 0.5f);
            // The answer is the next chord tone down: bar 1 calls with 90 and replies with 86.
            song.place(in::celesta(hz(chord.tones[2] + 24), 0.45), bar, 3.5, 0.1f, 0.5f);
        }

        // The kicks take no looseness, which gives the loosened voices a fixed pulse to move
        // around.
        song.place(in::kick(0.8), bar, 0, 0.38f, 0.0f, 0.0);
        song.place(in::kick(0.55), bar, 1.75, 0.26f, 0.0f, 0.0);
        song.place(in::kick(0.7), bar, 2.5, 0.32f, 0.0f, 0.0);
        song.place(in::woodBlock(820, 0.6, static_cast<unsigned>(bar * 3)), bar, 1, 0.16f, 0.15f);
        song.place(in::woodBlock(820, 0.6, static_cast<unsigned>(bar * 3 + 1)), bar, 3, 0.16f, 0.15f);
        for (int step = 0; step < 16; ++step) {
            // The loudest ticks fall halfway between beats (steps 2, 6, 10, 14); the odd
            // sixteenths are the softest.
            const float gain = step % 4 == 2 ? 0.2f : (step % 2 == 1 ? 0.08f : 0.12f);
            // Starting at 5000 keeps these seeds apart from the plucks' 0 to 255.
            song.place(in::shaker(0.8, static_cast<unsigned>(5000 + bar * 16 + step)), bar, step * 0.25, gain, 0.55f,
                       0.003);
        }
    }
    song.sprinkleBubbles(36, 0.06f);
    return song.finish();
}

}  // namespace

// The name becomes the .wav file name and the command-line selector. The functions are stored, not
// called, so a loop is rendered only when main picks it.
std::vector<Recipe> musicRecipes() { return {{"menu", menu}, {"game_back", gameBack}}; }

}  // namespace boltreef::tools::soundgen

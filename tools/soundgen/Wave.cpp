/*
 * Holds float samples per channel, adds voices into them, shapes the level and the ending, and
 * writes the result as a WAV file. The frame count is the size of the left buffer, so whatever
 * resizes it must resize the right one in stereo; in mono the right buffer stays empty. Samples
 * may pass 1.0 while mixing and are clamped only on writing, so normalize() belongs after the last
 * mix.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace boltreef::tools::soundgen {

// right_ takes its size from left_, which works because left_ is declared first in the class.
Wave::Wave(double seconds, int channels, bool circular)
    : channels_(channels), circular_(circular),
      left_(static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE)), 0.0f),
      right_(channels == 2 ? left_.size() : 0, 0.0f) {}

void Wave::mix(const std::vector<float>& voice, double startSeconds, float gain, float pan) {
    // Maps pan to 0..90 degrees. The factor sqrt(2) makes the centre exactly `gain` on both sides,
    // while a hard pan gives 1.41 times `gain` on one side. Mono ignores pan.
    const double angle = (static_cast<double>(pan) + 1.0) * M_PI / 4.0;
    const float gainLeft = channels_ == 2 ? gain * static_cast<float>(std::cos(angle) * M_SQRT2) : gain;
    const float gainRight = gain * static_cast<float>(std::sin(angle) * M_SQRT2);
    const long long n = static_cast<long long>(frames());
    long long index = std::llround(startSeconds * SAMPLE_RATE);
    for (float sample : voice) {
        long long at = index++;
        if (circular_) {
            at %= n;
            // The remainder of a negative index is negative in C++: -5 becomes n - 5, near the
            // loop's end.
            if (at < 0) at += n;
        } else if (at < 0 || at >= n) {
            // The index has already advanced, so a voice starting before zero joins partway
            // through.
            continue;
        }
        left_[static_cast<std::size_t>(at)] += sample * gainLeft;
        if (channels_ == 2) right_[static_cast<std::size_t>(at)] += sample * gainRight;
    }
}

float Wave::peak() const {
    float highest = 0.0f;
    for (float s : left_) highest = std::max(highest, std::fabs(s));
    for (float s : right_) highest = std::max(highest, std::fabs(s));
    return highest;
}

void Wave::normalize(float target) {
    const float highest = peak();
    // Silence stays as it is; scaling it would divide by zero.
    if (highest <= 0.0f) return;
    const float scale = target / highest;
    for (float& s : left_) s *= scale;
    for (float& s : right_) s *= scale;
}

void Wave::trimSilence(float threshold, double keepSeconds) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < frames(); ++i) {
        if (std::fabs(left_[i]) > threshold || (channels_ == 2 && std::fabs(right_[i]) > threshold)) last = i;
    }
    // `last` is the final loud frame, so quiet gaps before it survive. With last = 44100 and 0.5 s
    // kept, 66150 frames remain, or fewer if the wave is shorter.
    const std::size_t keep = std::min(frames(), last + static_cast<std::size_t>(keepSeconds * SAMPLE_RATE));
    left_.resize(keep);
    if (channels_ == 2) right_.resize(keep);
}

void Wave::fadeOutEnd(double seconds) {
    const std::size_t length = std::min(frames(), static_cast<std::size_t>(seconds * SAMPLE_RATE));
    for (std::size_t i = 0; i < length; ++i) {
        // Counts back from the end: a length of 4 gives 0, 0.25, 0.5, 0.75, so the final frame is
        // silent.
        const float g = static_cast<float>(i) / static_cast<float>(length);
        const std::size_t at = frames() - 1 - i;
        left_[at] *= g;
        if (channels_ == 2) right_[at] *= g;
    }
}

namespace {

// Shifting bytes out low first gives WAV's little-endian order on any host.
void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        const char byte = static_cast<char>((v >> (8 * i)) & 0xff);
        out.write(&byte, 1);
    }
}

std::int16_t toPcm(float s) {
    const float clamped = std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps both signs symmetric, so -32768 is never produced.
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

}  // namespace

void Wave::writeWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames() * channels_ * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<std::uint16_t>(channels_));
    put32(out, SAMPLE_RATE);
    put32(out, static_cast<std::uint32_t>(SAMPLE_RATE * channels_ * 2));
    put16(out, static_cast<std::uint16_t>(channels_ * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::size_t i = 0; i < frames(); ++i) {
        // The cast keeps the two's complement bits, so -1 is written as 0xffff. Stereo frames
        // interleave left, then right.
        put16(out, static_cast<std::uint16_t>(toPcm(left_[i])));
        if (channels_ == 2) put16(out, static_cast<std::uint16_t>(toPcm(right_[i])));
    }
    if (!out) throw std::runtime_error("failed writing " + path);
}

}  // namespace boltreef::tools::soundgen

#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace boltreef::tools::soundgen {

constexpr int SAMPLE_RATE = 44100;  // frames per second of every generated sound

// A float sound buffer (one or two channels). A circular wave is a music loop:
// whatever is mixed past its end wraps round to its start, so the loop joins itself.
class Wave {
public:
    Wave(double seconds, int channels, bool circular);

    std::size_t frames() const { return left_.size(); }
    int channels() const { return channels_; }
    bool circular() const { return circular_; }
    double seconds() const { return static_cast<double>(frames()) / SAMPLE_RATE; }
    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return channels_ == 2 ? right_ : left_; }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return channels_ == 2 ? right_ : left_; }

    // Adds a mono voice starting at `startSeconds`; pan -1 (left) .. +1 (right), equal power.
    void mix(const std::vector<float>& voice, double startSeconds, float gain, float pan = 0.0f);

    float peak() const;
    // Scales so that the highest sample magnitude is `target`.
    void normalize(float target);
    // Drops the tail once it stays below `threshold`, keeping `keepSeconds` after it.
    void trimSilence(float threshold, double keepSeconds);
    // Linear fade over the last `seconds` (not for circular waves).
    void fadeOutEnd(double seconds);

    // 16-bit PCM WAV.
    void writeWav(const std::string& path) const;

private:
    int channels_;
    bool circular_;
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace boltreef::tools::soundgen

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace boltreef::engine::cache {

class BitmapFrame;

// What prerendering one clip cost: bytes and frames drawn, frames reused.
class StatRecord {
public:
    explicit StatRecord(std::string key = {}) : key_(std::move(key)) {}

    const std::string& key() const { return key_; }
    std::uint32_t totalBytes() const { return totalBytes_; }
    unsigned framesRendered() const { return framesRendered_; }
    unsigned framesReused() const { return framesReused_; }

    void add(const StatRecord& other);
    void addReusedFrame() { ++framesReused_; }
    void addRenderedFrame(const BitmapFrame& frame);
    // A rendered frame of `dataSize` bytes.
    void addRenderedFrame(std::size_t dataSize);

    // Decimal megabytes to three places.
    double sizeMB() const;
    // "2.5 MB, 40 frames (12 reused) - key"; the part in brackets only when some were reused.
    std::string toString() const;

private:
    std::string key_;
    std::uint32_t totalBytes_ = 0;
    unsigned framesRendered_ = 0;
    unsigned framesReused_ = 0;
};

}  // namespace boltreef::engine::cache

/*
 * Tallies the bytes and frames of one clip, merges tallies for a total and writes them as a line
 * of text.
 */
#include "engine/cache/StatRecord.h"

#include <cmath>

#include "common/utils/StringUtil.h"
#include "engine/cache/BitmapFrame.h"

namespace boltreef::engine::cache {

void StatRecord::add(const StatRecord& other) {
    totalBytes_ += other.totalBytes_;
    framesRendered_ += other.framesRendered_;
    framesReused_ += other.framesReused_;
}

// A frame without a picture adds no bytes but still counts as rendered.
void StatRecord::addRenderedFrame(const BitmapFrame& frame) { addRenderedFrame(frame.dataSize()); }

void StatRecord::addRenderedFrame(std::size_t dataSize) {
    ++framesRendered_;
    totalBytes_ += static_cast<std::uint32_t>(dataSize);
}

// Rounds to whole thousands of bytes first: 2499600 bytes become 2500, then 2.5.
double StatRecord::sizeMB() const { return std::round(totalBytes_ / 1000.0) / 1000.0; }

std::string StatRecord::toString() const {
    std::string text = common::utils::StringUtil::numberToString(sizeMB()) + " MB, " +
                       std::to_string(framesRendered_) + " frames";
    if (framesReused_ > 0) text += " (" + std::to_string(framesReused_) + " reused)";
    return text + " - " + key_;
}

}  // namespace boltreef::engine::cache

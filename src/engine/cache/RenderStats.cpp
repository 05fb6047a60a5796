/*
 * Keeps one record per key and sums or lists them on request. Totals are computed afresh at each
 * call, so they include whatever the holders of shared records have added since.
 */
#include "engine/cache/RenderStats.h"

#include <algorithm>

namespace boltreef::engine::cache {

// Shared ownership lets a holder keep using its record after these statistics are gone.
std::shared_ptr<StatRecord> RenderStats::sharedRecord(const std::string& key) {
    for (const auto& record : records_) {
        if (record->key() == key) return record;
    }
    return records_.emplace_back(std::make_shared<StatRecord>(key));
}

StatRecord& RenderStats::getRecord(const std::string& key) { return *sharedRecord(key); }

StatRecord RenderStats::total() const {
    StatRecord sum("total");
    for (const auto& record : records_) sum.add(*record);
    return sum;
}

std::string RenderStats::getDetailedStats() const {
    std::vector<const StatRecord*> sorted;
    sorted.reserve(records_.size());
    for (const auto& record : records_) sorted.push_back(record.get());
    // Sorting pointers leaves records_ in its own order, and records of equal size keep that order
    // in the text.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const StatRecord* a, const StatRecord* b) { return a->totalBytes() > b->totalBytes(); });
    std::string text;
    for (const StatRecord* record : sorted) text += record->toString() + "\n";
    return text + getTotalStats();
}

}  // namespace boltreef::engine::cache

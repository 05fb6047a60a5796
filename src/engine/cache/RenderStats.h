#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/cache/StatRecord.h"

namespace boltreef::engine::cache {

// The records of every prerendered clip, by key, in the order first asked for.
class RenderStats {
public:
    // Created on first request; the record stays valid as long as these statistics.
    StatRecord& getRecord(const std::string& key);
    std::shared_ptr<StatRecord> sharedRecord(const std::string& key);

    // The sum of all records, keyed "total".
    StatRecord total() const;
    std::string getTotalStats() const { return total().toString(); }
    // One line per record, largest first, then the total line.
    std::string getDetailedStats() const;

private:
    std::vector<std::shared_ptr<StatRecord>> records_;
};

}  // namespace boltreef::engine::cache

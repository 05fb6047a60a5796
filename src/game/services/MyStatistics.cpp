/*
 * Keeps the current level in step between memory and the device's record, through
 * StorageRecordUtil.
 */
#include "game/services/MyStatistics.h"

#include <limits>

#include "game/services/DebugTrace.h"
#include "game/services/StorageRecordUtil.h"

namespace boltreef::game::services {

void MyStatistics::initialize() {
    auto stored = StorageRecordUtil::getProperty(recordName_, CUR_LEVEL_KEY);
    const auto* level = stored ? std::get_if<std::int64_t>(&*stored) : nullptr;
    // The record holds 64-bit integers; one outside int's range is refused like a wrong type, as
    // the cast would change it.
    if (level && *level >= std::numeric_limits<int>::min() && *level <= std::numeric_limits<int>::max()) {
        curLevel_ = static_cast<int>(*level);
        return;
    }
    // A missing level passes silently, an unusable one is traced, and both are replaced by 1.
    if (stored) DebugTrace::error("MyStatistics", CUR_LEVEL_KEY, "is not a whole number; using 1");
    curLevel_ = 1;
    StorageRecordUtil::setProperty(recordName_, CUR_LEVEL_KEY, std::int64_t{curLevel_});
}

void MyStatistics::setCurLevel(int level) {
    curLevel_ = level;
    StorageRecordUtil::setProperty(recordName_, CUR_LEVEL_KEY, std::int64_t{curLevel_});
}

}  // namespace boltreef::game::services

/*
 * Reads and writes the player's progress in a keyed store, translating between stored values and
 * the game's own types. The constructor repairs the loaded record before a getter can see it. A
 * missing value or one of the wrong type reads as a default, and the level count, medal and score
 * totals are worked out from the level records on each call.
 */
#include "game/data/AppData.h"

#include <algorithm>
#include <limits>

#include "game/data/ProgressRepair.h"
#include "game/data/StoredObject.h"

namespace boltreef::game::data {

using platform::storage::StorageObject;
using platform::storage::StorageValue;

// domainConfig_ is a pointer obtained from config_, so config_ has to be declared, and thereby
// initialized, first.
AppData::AppData(std::string_view hostName, std::shared_ptr<platform::storage::IRecordStorage> storage)
    : config_(GameConfig::load()),
      domainConfig_(&config_.selectDomain(hostName)),
      store_(RECORD_NAME, std::move(storage)) {
    ProgressRepair::Result repaired = ProgressRepair::repair(store_.data(), levelRepo_.levelsCount());
    // A record without changes is left as it is. Otherwise the changes are joined for the log, two
    // of them as "a; b", and the repaired record is handed to the store.
    if (!repaired.changes.empty()) {
        std::string changes;
        for (const std::string& change : repaired.changes) changes += (changes.empty() ? "" : "; ") + change;
        logger_.warn("Saved progress has values the game cannot use; a copy is kept and play goes on with these fixed:",
                     changes);
        store_.setAside("values the game cannot use", std::move(repaired.record));
    }
}

LevelInfo AppData::getLevelInfo(int number) const {
    LevelInfo info(number);
    std::optional<StorageValue> stored = store_.getValue(levelKey(number));
    if (!stored) return info;
    // A stored value that is not an object is ignored, so the level reads like one that was never
    // saved.
    if (const auto* object = std::get_if<StorageObject>(&*stored)) StoredObject::apply(*object, info);
    return info;
}

void AppData::saveLevelInfo(const LevelInfo& info) {
    store_.setValue(levelKey(info.levelNum), StoredObject::toStorage(info));
}

int AppData::activeLevelNum() const {
    StorageValue value = store_.getValue(ACTIVE_LEVEL_NUM_KEY, std::int64_t{1});
    const auto* number = std::get_if<std::int64_t>(&value);
    // The default covers a missing key; this covers a value stored under the key with another
    // type.
    return number ? static_cast<int>(*number) : 1;
}

void AppData::setActiveLevelNum(int number) {
    // The number only grows: with 5 stored, 3 and 5 are ignored and 6 is saved. Replaying an early
    // level therefore cannot lower it.
    if (number <= activeLevelNum()) {
        logger_.debug("activeLevelNum stays", activeLevelNum(), "(asked", number, ")");
        return;
    }
    store_.setValue(ACTIVE_LEVEL_NUM_KEY, std::int64_t{number});
}

bool AppData::debugDrawEnabled() const {
    StorageValue value = store_.getValue(DEBUG_DRAW_ENABLED_KEY, false);
    const bool* enabled = std::get_if<bool>(&value);
    return enabled && *enabled;
}

void AppData::setDebugDrawEnabled(bool enabled) { store_.setValue(DEBUG_DRAW_ENABLED_KEY, enabled); }

int AppData::getPerfectLevelsCount() const {
    int complete = 0;
    // Level numbers start at 1, so the last one equals the count.
    for (int level = 1; level <= levelRepo_.levelsCount(); ++level) {
        if (getLevelInfo(level).wayPointCount >= 3) ++complete;
    }
    return complete;
}

int AppData::getMedalNum() const {
    const int complete = getPerfectLevelsCount();
    // Tested from the highest down, so the first match wins: 30 gives GOLD, 29 SILVER, 10 BRONZE
    // and 9 NO_MEDAL.
    if (complete >= 30) return GOLD;
    if (complete >= 20) return SILVER;
    if (complete >= 10) return BRONZE;
    return NO_MEDAL;
}

int AppData::getTotalScore() const {
    // Wide enough for the 30 int scores: an edited record must not overflow the sum.
    long long total = 0;
    // A level without a record adds the score of a fresh LevelInfo. With a 32-bit int, a sum of
    // 3000000000 comes back as 2147483647.
    for (int level = 1; level <= levelRepo_.levelsCount(); ++level) total += getLevelInfo(level).score;
    return static_cast<int>(
        std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace boltreef::game::data

/*
 * Makes saved progress usable by copying it into a new record, correcting or dropping values on
 * the way and adding a line to changes for each. repair sorts entries by key: the active level,
 * the debug flag and the records of levels 1 to levelsCount are checked, and other entries are
 * copied as they are. The stored data is not modified, so the caller still has it as it was. When
 * nothing needed fixing, changes is empty.
 */
#include "game/data/ProgressRepair.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/utils/NumberReader.h"
#include "game/data/AppData.h"
#include "game/data/LevelInfo.h"

namespace boltreef::game::data {

using platform::storage::describeValue;
using platform::storage::RecordData;
using platform::storage::StorageObject;
using platform::storage::StorageScalar;
using platform::storage::StorageValue;

namespace {

// Scores are held in 64 bits here, but LevelInfo::score is an int, so larger ones are cut to this
// limit.
constexpr std::int64_t INT_LIMIT = std::numeric_limits<int>::max();

// Puts a whole number into [low, high]; other types are dropped. Returns the value to keep.
template <class Value>
std::optional<Value> wholeNumberIn(const Value& value, std::int64_t low, std::int64_t high, const std::string& name,
                                   std::vector<std::string>& changes) {
    // Only a value held as a 64-bit integer counts; a boolean, for instance, is dropped and not
    // converted.
    const auto* number = std::get_if<std::int64_t>(&value);
    if (!number) {
        changes.push_back(name + ": " + describeValue(value) + " is not a whole number, dropped");
        return std::nullopt;
    }
    std::int64_t fixed = std::clamp(*number, low, high);
    if (fixed != *number) {
        changes.push_back(name + ": " + std::to_string(*number) + " becomes " + std::to_string(fixed));
    }
    return Value(fixed);
}

StorageObject repairLevel(const StorageObject& stored, int level, const std::string& key,
                          std::vector<std::string>& changes) {
    StorageObject record;
    for (const auto& [field, value] : stored) {
        std::optional<StorageScalar> kept = value;
        const std::string name = key + "." + field;
        if (field == "levelNum") {
            // Both bounds are the level from the key, so under "level5" a levelNum of 9 becomes 5.
            kept = wholeNumberIn(value, level, level, name, changes);
        } else if (field == "wayPointCount") {
            kept = wholeNumberIn(value, 0, LevelInfo::MAX_WAY_POINTS, name, changes);
        } else if (field == "score") {
            kept = wholeNumberIn(value, 0, INT_LIMIT, name, changes);
        }
        // A dropped field is left out of the record; fields with other names go through unchanged.
        if (kept) record.emplace(field, std::move(*kept));
    }
    return record;
}

}  // namespace

int ProgressRepair::levelOfKey(const std::string& key) {
    constexpr std::string_view PREFIX = "level";
    if (key.size() <= PREFIX.size() || key.compare(0, PREFIX.size(), PREFIX) != 0) return 0;
    const std::string_view digits = std::string_view(key).substr(PREFIX.size());
    // Signs and leading zeros are refused, so a level has a single key, the one AppData::levelKey
    // writes: "level7" gives 7, "level07" gives 0.
    if (digits.front() < '1' || digits.front() > '9') return 0;
    std::optional<int> level = common::utils::NumberReader::readInt(digits);
    return level ? *level : 0;
}

ProgressRepair::Result ProgressRepair::repair(const RecordData& stored, int levelsCount) {
    Result result;
    for (const auto& [key, value] : stored) {
        std::optional<StorageValue> kept = value;
        if (key == AppData::ACTIVE_LEVEL_NUM_KEY) {
            // One past the last level is allowed: with 30 levels, 31 stays, 40 becomes 31 and 0
            // becomes 1.
            kept = wholeNumberIn(value, 1, std::int64_t{levelsCount} + 1, key, result.changes);
        } else if (key == AppData::DEBUG_DRAW_ENABLED_KEY) {
            if (!std::holds_alternative<bool>(value)) {
                result.changes.push_back(key + ": " + describeValue(value) + " is not true or false, dropped");
                kept.reset();
            }
        } else if (int level = levelOfKey(key); level >= 1 && level <= levelsCount) {
            // With 30 levels, a key such as "level31" does not reach this branch and its value is
            // kept untouched.
            if (const auto* object = std::get_if<StorageObject>(&value)) {
                kept = repairLevel(*object, level, key, result.changes);
            } else {
                result.changes.push_back(key + ": " + describeValue(value) + " is not a level record, dropped");
                kept.reset();
            }
        }
        if (kept) result.record.emplace(key, std::move(*kept));
    }
    return result;
}

}  // namespace boltreef::game::data

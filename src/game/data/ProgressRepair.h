#pragma once
#include <string>
#include <vector>

#include "platform/storage/StorageValue.h"

namespace boltreef::game::data {

// Brings a saved progress record ("settings") into the shape the game reads, value by value,
// so that one bad value costs only itself: the record is a file a player can edit, and an
// older or newer game may have written it.
// - A known key or level field of the wrong type is dropped (its default applies).
// - Numbers are brought into range: activeLevelNum 1 to levelsCount + 1 (the level after the
//   last one is opened by finishing it), a level record's levelNum to the level of its key,
//   wayPointCount 0 to LevelInfo::MAX_WAY_POINTS, score 0 or more.
// - Everything else is kept untouched: unknown keys, unknown fields of level records, and
//   records of levels outside 1..levelsCount (a newer version may have more levels).
class ProgressRepair {
public:
    struct Result {
        platform::storage::RecordData record;
        // One entry per change, naming the value: "activeLevelNum: -5 becomes 1",
        // "level4.score: 10.5 is not a whole number, dropped".
        std::vector<std::string> changes;
    };

    static Result repair(const platform::storage::RecordData& stored, int levelsCount);

    // The level of a "level<N>" key as the game writes it (no sign, no leading zero); 0 otherwise.
    static int levelOfKey(const std::string& key);
};

}  // namespace boltreef::game::data

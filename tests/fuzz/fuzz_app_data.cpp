// The application data over any record that decodes: whatever the record holds, progress
// reads in range, and the record is brought into shape once and for all.
#include <memory>

#include "FuzzSupport.h"
#include "game/data/AppData.h"
#include "game/data/LevelInfo.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/RecordCodec.h"
#include "platform/storage/StorageError.h"

using namespace boltreef::game::data;
using namespace boltreef::platform::storage;
using boltreef::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    boltreef::fuzz::silenceLogs();
    RecordData record;
    try {
        record = RecordCodec::decode(boltreef::fuzz::asText(data, size));
    } catch (const RecordFormatError&) {
        return 0;
    }
    auto storage = std::make_shared<MemoryRecordStorage>();
    storage->save(AppData::RECORD_NAME, record);
    AppData appData("localhost", storage);
    const int levels = appData.levelRepo().levelsCount();
    check(appData.activeLevelNum() >= 1 && appData.activeLevelNum() <= levels + 1, "activeLevelNum in range");
    for (int level = 1; level <= levels; ++level) {
        LevelInfo info = appData.getLevelInfo(level);
        check(info.levelNum == level, "a level record is of its own level");
        check(info.wayPointCount >= 0 && info.wayPointCount <= LevelInfo::MAX_WAY_POINTS, "way points 0 to 3");
        check(info.score >= 0, "scores not below 0");
    }
    const int medal = appData.getMedalNum();
    check(medal >= AppData::NO_MEDAL && medal <= AppData::BRONZE, "a medal number");
    check(appData.getTotalScore() >= 0, "a total score not below 0");
    // Saving and reading again changes nothing more: the repair is complete the first time.
    const RecordData repaired = appData.store().data();
    const std::size_t setAside = storage->setAsideRecords().size();
    AppData again("localhost", storage);
    check(again.store().data() == repaired, "a repaired record needs no further repair");
    check(storage->setAsideRecords().size() == setAside, "a repaired record is not set aside again");
    return 0;
}

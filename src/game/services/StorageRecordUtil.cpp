/*
 * Reads and changes single properties of named records in the program's storage. The storage works
 * in whole records, so a change loads the record, edits it and saves it back, and nothing is
 * cached here between calls. Standard exceptions from the storage are traced and go no further: a
 * failed read looks like an empty record, and a failed write is not reported to the caller.
 */
#include "game/services/StorageRecordUtil.h"

#include <exception>

#include "game/services/DebugTrace.h"
#include "platform/storage/Storage.h"

namespace boltreef::game::services {

using platform::storage::IRecordStorage;
using platform::storage::RecordData;
using platform::storage::Storage;
using platform::storage::StorageValue;

// The storage is fetched outside the try blocks: a program without one is a contract fault
// that nothing swallows, not a storage failure.

RecordData StorageRecordUtil::getRecordData(const std::string& name) {
    IRecordStorage& storage = Storage::instance();
    try {
        return storage.load(name);
    } catch (const std::exception& error) {
        DebugTrace::error("getRecordData", name, error.what());
        return {};
    }
}

std::optional<StorageValue> StorageRecordUtil::getProperty(const std::string& name, const std::string& key) {
    RecordData data = getRecordData(name);
    auto it = data.find(key);
    // An absent key and a failed load look the same to the caller.
    if (it == data.end()) return std::nullopt;
    return it->second;
}

void StorageRecordUtil::setProperty(const std::string& name, const std::string& key, const StorageValue& value) {
    IRecordStorage& storage = Storage::instance();
    try {
        // If this throws, the save is skipped, so an unreadable record is not replaced by one
        // holding just this key.
        RecordData data = storage.load(name);
        data.insert_or_assign(key, value);
        storage.save(name, data);
        DebugTrace::traced("setProperty", name, key, platform::storage::describeValue(value));
    } catch (const std::exception& error) {
        DebugTrace::error("setProperty", name, key, error.what());
    }
}

void StorageRecordUtil::removeProperty(const std::string& name, const std::string& key) {
    IRecordStorage& storage = Storage::instance();
    try {
        RecordData data = storage.load(name);
        // Erasing an absent key returns 0, which spares a pointless save.
        if (data.erase(key) > 0) storage.save(name, data);
    } catch (const std::exception& error) {
        DebugTrace::error("removeProperty", name, key, error.what());
    }
}

void StorageRecordUtil::clear(const std::string& name) {
    IRecordStorage& storage = Storage::instance();
    try {
        storage.remove(name);
    } catch (const std::exception& error) {
        DebugTrace::error("clear", name, error.what());
    }
}

}  // namespace boltreef::game::services

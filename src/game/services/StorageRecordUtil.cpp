#include "game/services/StorageRecordUtil.h"

#include <exception>

#include "game/services/DebugTrace.h"
#include "platform/storage/Storage.h"

namespace boltreef::game::services {

using platform::storage::RecordData;
using platform::storage::Storage;
using platform::storage::StorageValue;

RecordData StorageRecordUtil::getRecordData(const std::string& name) {
    try {
        return Storage::instance().load(name);
    } catch (const std::exception& error) {
        DebugTrace::error("getRecordData", name, error.what());
        return {};
    }
}

std::optional<StorageValue> StorageRecordUtil::getProperty(const std::string& name, const std::string& key) {
    RecordData data = getRecordData(name);
    auto it = data.find(key);
    if (it == data.end()) return std::nullopt;
    return it->second;
}

void StorageRecordUtil::setProperty(const std::string& name, const std::string& key, const StorageValue& value) {
    try {
        RecordData data = Storage::instance().load(name);
        data.insert_or_assign(key, value);
        Storage::instance().save(name, data);
        DebugTrace::traced("setProperty", name, key, platform::storage::describeValue(value));
    } catch (const std::exception& error) {
        DebugTrace::error("setProperty", name, key, error.what());
    }
}

void StorageRecordUtil::removeProperty(const std::string& name, const std::string& key) {
    try {
        RecordData data = Storage::instance().load(name);
        if (data.erase(key) > 0) Storage::instance().save(name, data);
    } catch (const std::exception& error) {
        DebugTrace::error("removeProperty", name, key, error.what());
    }
}

void StorageRecordUtil::clear(const std::string& name) {
    try {
        Storage::instance().remove(name);
    } catch (const std::exception& error) {
        DebugTrace::error("clear", name, error.what());
    }
}

}  // namespace boltreef::game::services

/*
 * Keeps records in a map, with the same name check in front of each operation; records set aside
 * move to a second container.
 */
#include "platform/storage/MemoryRecordStorage.h"

namespace boltreef::platform::storage {

RecordData MemoryRecordStorage::load(const std::string& name) {
    checkRecordName(name);
    auto it = records_.find(name);
    return it == records_.end() ? RecordData{} : it->second;
}

void MemoryRecordStorage::save(const std::string& name, const RecordData& data) {
    checkRecordName(name);
    records_[name] = data;
}

void MemoryRecordStorage::remove(const std::string& name) {
    checkRecordName(name);
    records_.erase(name);
}

void MemoryRecordStorage::setAside(const std::string& name, const std::string&) {
    checkRecordName(name);
    auto it = records_.find(name);
    if (it == records_.end()) return;
    // A multimap, so setting the same name aside twice keeps both contents. The moved-from entry
    // must then be erased to read as empty.
    setAside_.emplace(name, std::move(it->second));
    records_.erase(it);
}

}  // namespace boltreef::platform::storage

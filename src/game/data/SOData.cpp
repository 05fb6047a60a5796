/*
 * Keeps one named record in memory and writes it back through the shared storage object. The
 * constructor loads the whole record, lookups read only that copy, and setValue and reset alter it
 * and then pass through changed(), which calls flush() while autoFlush_ is on.
 */
#include "game/data/SOData.h"

#include "platform/storage/Storage.h"
#include "platform/storage/StorageError.h"

namespace boltreef::game::data {

using platform::storage::StorageValue;

SOData::SOData(std::string name, std::shared_ptr<platform::storage::IRecordStorage> storage)
    : name_(std::move(name)), storage_(storage ? std::move(storage) : platform::storage::Storage::shared()) {
    // The name is checked before the first load uses it.
    platform::storage::checkRecordName(name_);
    data_ = storage_->load(name_);
}

std::optional<StorageValue> SOData::getValue(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return it->second;
}

// A stored value wins even when its type differs from the default's.
StorageValue SOData::getValue(const std::string& key, StorageValue defaultValue) const {
    auto it = data_.find(key);
    return it == data_.end() ? std::move(defaultValue) : it->second;
}

void SOData::setValue(const std::string& key, StorageValue value) {
    data_.insert_or_assign(key, std::move(value));
    changed();
}

void SOData::reset() {
    data_.clear();
    changed();
}

bool SOData::flush() {
    try {
        storage_->save(name_, data_);
        return true;
    } catch (const platform::storage::StorageError& error) {
        logger_.error("Progress could not be saved:", error.what());
        return false;
    }
}

void SOData::setAside(const std::string& reason, platform::storage::RecordData replacement) {
    storage_->setAside(name_, reason);
    data_ = std::move(replacement);
    // An empty replacement is not written here; the next change or flush() writes the record.
    if (!data_.empty()) changed();
}

void SOData::changed() {
    if (autoFlush_) flush();
}

}  // namespace boltreef::game::data

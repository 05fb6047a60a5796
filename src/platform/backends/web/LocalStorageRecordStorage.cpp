/*
 * Keeps each record as encoded text in a key-value area. A load decodes that text; if decoding
 * fails, setAside copies it to another key and the caller gets empty data, the same answer as for
 * a record that was never saved. Failed saves and removals throw StorageError instead.
 */
#include "platform/backends/web/LocalStorageRecordStorage.h"

#include "platform/storage/RecordCodec.h"
#include "platform/storage/StorageError.h"

namespace boltreef::platform::backends::web {

// An empty now falls back to setAsideTimestamp; without that, calling it in setAside would throw.
LocalStorageRecordStorage::LocalStorageRecordStorage(std::unique_ptr<IKeyValueArea> area, std::function<std::string()> now)
    : area_(std::move(area)), now_(now ? std::move(now) : std::function<std::string()>(storage::setAsideTimestamp)) {}

std::string LocalStorageRecordStorage::keyOf(const std::string& recordName) {
    // The name is checked before it becomes part of a key, so load, save, remove and setAside all
    // refuse a bad name the same way.
    storage::checkRecordName(recordName);
    return KEY_PREFIX + recordName;
}

storage::RecordData LocalStorageRecordStorage::load(const std::string& name) {
    const std::optional<std::string> text = area_->get(keyOf(name));
    if (!text) return {};
    try {
        return storage::RecordCodec::decode(*text);
    } catch (const storage::RecordFormatError& error) {
        setAside(name, error.what());
        return {};
    }
}

void LocalStorageRecordStorage::save(const std::string& name, const storage::RecordData& data) {
    const std::string key = keyOf(name);
    if (!area_->set(key, storage::RecordCodec::encode(data))) {
        throw storage::StorageError("Cannot store record " + name + " in the browser's local storage (full or switched off)");
    }
}

void LocalStorageRecordStorage::remove(const std::string& name) {
    if (!area_->remove(keyOf(name))) {
        throw storage::StorageError("Cannot remove record " + name + " from the browser's local storage");
    }
}

void LocalStorageRecordStorage::setAside(const std::string& name, const std::string& reason) {
    const std::string key = keyOf(name);
    const std::optional<std::string> text = area_->get(key);
    if (!text) return;
    // If the stem is taken, the loop tries stem-2, then stem-3, and stops at the first key without
    // a value.
    const std::string stem = key + ".corrupt-" + now_();
    std::string target = stem;
    // Never overwrite earlier evidence.
    for (int n = 2; area_->get(target); ++n) target = stem + "-" + std::to_string(n);
    if (!area_->set(target, *text)) {
        // No room for a copy: keep the value where it is, unread.
        logger_.error("Record", name, "cannot be read (" + reason + ") nor moved aside: the browser's storage refuses");
        return;
    }
    // The original goes only after the copy is stored, so a refused copy cannot lose the text.
    area_->remove(key);
    logger_.warn("Record", name, "cannot be read (" + reason + "); moved to", target + ",", "starting from defaults");
}

}  // namespace boltreef::platform::backends::web

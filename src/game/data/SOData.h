#pragma once
#include <memory>
#include <optional>
#include <string>

#include "common/logging/Logger.h"
#include "platform/storage/IRecordStorage.h"

namespace boltreef::game::data {

// A key-value store over one named local record, read once at construction. With
// autoFlush (the default) every change is written to disk at once.
class SOData {
public:
    // `storage` defaults to the program's record storage (platform::storage::Storage).
    explicit SOData(std::string name = "settings", std::shared_ptr<platform::storage::IRecordStorage> storage = nullptr);

    const std::string& name() const { return name_; }
    bool autoFlush() const { return autoFlush_; }
    void setAutoFlush(bool autoFlush) { autoFlush_ = autoFlush; }

    std::optional<platform::storage::StorageValue> getValue(const std::string& key) const;
    platform::storage::StorageValue getValue(const std::string& key, platform::storage::StorageValue defaultValue) const;
    void setValue(const std::string& key, platform::storage::StorageValue value);
    // Removes every key.
    void reset();
    // Writes the record; a failure is logged (the values stay in memory) and returns false.
    bool flush();

    const platform::storage::RecordData& data() const { return data_; }
    // The stored record makes no sense to its reader as it is: keep it aside for inspection
    // and go on with `replacement` (written at once with autoFlush).
    void setAside(const std::string& reason, platform::storage::RecordData replacement = {});

private:
    void changed();

    std::string name_;
    std::shared_ptr<platform::storage::IRecordStorage> storage_;
    platform::storage::RecordData data_;
    bool autoFlush_ = true;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::data::SOData")};
};

}  // namespace boltreef::game::data

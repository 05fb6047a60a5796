#pragma once
#include <functional>
#include <memory>
#include <string>

#include "common/logging/Logger.h"
#include "platform/backends/web/IKeyValueArea.h"
#include "platform/storage/IRecordStorage.h"

namespace boltreef::platform::backends::web {

// Records in the browser's local storage: one value per record under "boltreef.NAME", holding
// the same text as a desktop record file (RecordCodec). One setItem replaces a whole record,
// so a record is always the old or the new one. A value that cannot be read moves to
// "boltreef.NAME.corrupt-<time>" (a warning is logged) and the record reads as empty.
class LocalStorageRecordStorage : public storage::IRecordStorage {
public:
    static constexpr const char* KEY_PREFIX = "boltreef.";

    // `now` gives the set-aside time stamp (the page's wall clock by default).
    explicit LocalStorageRecordStorage(std::unique_ptr<IKeyValueArea> area, std::function<std::string()> now = {});

    static std::string keyOf(const std::string& recordName);

    storage::RecordData load(const std::string& name) override;
    void save(const std::string& name, const storage::RecordData& data) override;
    void remove(const std::string& name) override;
    void setAside(const std::string& name, const std::string& reason) override;

private:
    std::unique_ptr<IKeyValueArea> area_;
    std::function<std::string()> now_;
    common::logging::Logger logger_{
        common::logging::LogSender::ofClass("boltreef::platform::backends::web::LocalStorageRecordStorage")};
};

}  // namespace boltreef::platform::backends::web

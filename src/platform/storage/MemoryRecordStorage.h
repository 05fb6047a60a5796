#pragma once
#include <map>
#include <string>

#include "platform/storage/IRecordStorage.h"

namespace boltreef::platform::storage {

// Records kept for the life of the process only: for tests, and the fallback when no
// storage folder can be found.
class MemoryRecordStorage : public IRecordStorage {
public:
    RecordData load(const std::string& name) override;
    void save(const std::string& name, const RecordData& data) override;
    void remove(const std::string& name) override;
    void setAside(const std::string& name, const std::string& reason) override;

    // Records set aside, by their original name.
    const std::multimap<std::string, RecordData>& setAsideRecords() const { return setAside_; }

private:
    std::map<std::string, RecordData> records_;
    std::multimap<std::string, RecordData> setAside_;
};

}  // namespace boltreef::platform::storage

#pragma once
#include <optional>
#include <string>

#include "platform/storage/StorageValue.h"

namespace boltreef::game::services {

// Named local records, one call per operation, over the program's record storage. A
// storage failure is written to the error trace and the operation does nothing.
class StorageRecordUtil {
public:
    static platform::storage::RecordData getRecordData(const std::string& name);
    static std::optional<platform::storage::StorageValue> getProperty(const std::string& name, const std::string& key);
    // Stores the value and writes the record at once; traces "setProperty", name, key, value.
    static void setProperty(const std::string& name, const std::string& key, const platform::storage::StorageValue& value);
    static void removeProperty(const std::string& name, const std::string& key);
    static void clear(const std::string& name);
};

}  // namespace boltreef::game::services

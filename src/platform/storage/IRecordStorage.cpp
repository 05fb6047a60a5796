#include "platform/storage/IRecordStorage.h"

#include "platform/storage/StorageError.h"

namespace boltreef::platform::storage {

void checkRecordName(const std::string& name) {
    bool valid = !name.empty() && name.size() <= 64 && name.front() != '.';
    for (char c : name) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
        valid = valid && allowed;
    }
    if (!valid) throw StorageError("Invalid storage record name: \"" + name + "\"");
}

}  // namespace boltreef::platform::storage

#pragma once
#include <string>

#include "platform/storage/StorageValue.h"

namespace boltreef::platform::storage {

// Named local key-value records that survive restarts. Where they live is the backend's
// business (files on the desktop, the browser's local storage on the web); callers only
// know record names. Names are 1 to 64 characters of letters, digits, '_', '-' and '.',
// not starting with '.'.
class IRecordStorage {
public:
    virtual ~IRecordStorage() = default;

    // The record's content; empty when it does not exist. A record whose content makes no
    // sense is set aside (kept for inspection, with a warning in the log) and read as empty;
    // one that cannot be read at all is left as it is, reads as empty and is neither
    // replaced nor removed for the rest of the run (the skipped save is logged once).
    virtual RecordData load(const std::string& name) = 0;
    // Replaces the whole record, durably: afterwards either the old or the new content is
    // stored, never a mix. Throws StorageError when it cannot.
    virtual void save(const std::string& name, const RecordData& data) = 0;
    // Deletes the record; a missing record is not an error. Throws StorageError when it cannot.
    virtual void remove(const std::string& name) = 0;
    // Moves the record out of the way so that it reads as empty from now on, keeping its
    // content for inspection; used when its content does not make sense to its reader.
    virtual void setAside(const std::string& name, const std::string& reason) = 0;
};

// Throws StorageError unless `name` is a valid record name (see IRecordStorage).
void checkRecordName(const std::string& name);
// Now in UTC, as set-aside records are stamped: 20261223T051502.123Z.
std::string setAsideTimestamp();

}  // namespace boltreef::platform::storage

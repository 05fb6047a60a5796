#pragma once
#include <string>

#include "common/errors/ContractErrors.h"

namespace boltreef::platform::storage {

// A record could not be written or removed (disk full, no permission, bad record name).
class StorageError : public common::errors::GameError {
public:
    explicit StorageError(const std::string& message) : GameError(message) {}
};

// A record's stored text is not a readable record (truncated, not the format, wrong types).
class RecordFormatError : public common::errors::GameError {
public:
    explicit RecordFormatError(const std::string& message) : GameError(message) {}
};

}  // namespace boltreef::platform::storage

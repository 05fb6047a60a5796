#pragma once
// Values of the named local key-value records. Every value keeps its type on disk, so a
// record read back holds exactly what was written.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace boltreef::platform::storage {

// A value inside a stored object (one level deep: a level's best score record, for example).
using StorageScalar = std::variant<bool, std::int64_t, double, std::string>;
using StorageObject = std::map<std::string, StorageScalar>;
// A value stored under one key of a record.
using StorageValue = std::variant<bool, std::int64_t, double, std::string, StorageObject>;
// The whole key-value content of one record.
using RecordData = std::map<std::string, StorageValue>;

// Readable text of a value for log lines: true, 12, 0.5, "text", {levelNum: 3, score: 30}.
std::string describeValue(const StorageScalar& value);
std::string describeValue(const StorageValue& value);

}  // namespace boltreef::platform::storage

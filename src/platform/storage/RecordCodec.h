#pragma once
#include <string>
#include <string_view>

#include "platform/storage/StorageValue.h"

namespace boltreef::platform::storage {

// The text form of a record: a small JSON document that a person can read and edit.
//   {
//     "format": "boltreef-record",
//     "version": 1,
//     "values": {
//       "activeLevelNum": 5,
//       "level3": {"levelNum": 3, "score": 30, "wayPointCount": 2}
//     }
//   }
// Integers are written without a fraction and reals always with one (or an exponent), so
// both types survive a round trip. Only finite reals can be stored.
class RecordCodec {
public:
    static constexpr std::string_view FORMAT = "boltreef-record";
    static constexpr std::int64_t VERSION = 1;

    // Throws StorageError for a value that has no text form (a non-finite real).
    static std::string encode(const RecordData& data);
    // Strict: anything but a complete record of the form above throws RecordFormatError
    // naming the line and what was wrong.
    static RecordData decode(std::string_view text);
};

}  // namespace boltreef::platform::storage

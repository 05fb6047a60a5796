// Saved records: decode any text; what decodes must encode, and read back the same.
#include <string>

#include "FuzzSupport.h"
#include "platform/storage/RecordCodec.h"
#include "platform/storage/StorageError.h"

using namespace boltreef::platform::storage;
using boltreef::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RecordData record;
    try {
        record = RecordCodec::decode(boltreef::fuzz::asText(data, size));
    } catch (const RecordFormatError&) {
        return 0;
    }
    const std::string text = RecordCodec::encode(record);
    // Only the first decode may refuse its input. This one stands outside the try, so an error on
    // text that encode wrote escapes as a failure.
    const RecordData back = RecordCodec::decode(text);
    check(back == record, "a decoded record reads back the same after encoding");
    // Compared with the first encoding, not with the input, which may spell the same record
    // differently.
    check(RecordCodec::encode(back) == text, "encoding is stable");
    return 0;
}

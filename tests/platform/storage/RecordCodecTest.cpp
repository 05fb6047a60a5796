/*
 * Checks the text form of records in both directions: what encode writes must decode to equal
 * values of the same types, and texts that are cut off, malformed or of another format must be
 * refused with a message that helps. Values that the format cannot hold are refused when encoding,
 * before any text exists.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/storage/RecordCodec.h"
#include "platform/storage/StorageError.h"

using namespace boltreef::platform::storage;

namespace {

// Picks values that are easily damaged on the way: a real without a fraction, a fraction that
// binary cannot hold exactly, the smallest 64-bit integer, whose magnitude does not fit the
// positive range, and a string with quotes, control characters and UTF-8.
RecordData sampleRecord() {
    return RecordData{
        {"activeLevelNum", std::int64_t{12}},
        {"debugDrawEnabled", true},
        {"ratio", 5.0},
        {"tiny", 0.1},
        {"huge", std::numeric_limits<std::int64_t>::min()},
        {"name", std::string("quote \" back \\ line\nend tab\t\x01 \xC3\xA9")},
        {"empty", std::string()},
        {"level3", StorageObject{{"levelNum", std::int64_t{3}}, {"score", std::int64_t{30}}, {"ok", false}}},
        {"level4", StorageObject{}},
    };
}

}  // namespace

TEST(RecordCodecTest, EveryTypeRoundTripsAndIntegersStayApartFromReals) {
    RecordData data = sampleRecord();
    std::string text = RecordCodec::encode(data);
    RecordData back = RecordCodec::decode(text);
    EXPECT_EQ(back, data);
    // The text must mark 5.0 as a real, or it would come back as the integer 5.
    EXPECT_TRUE(std::holds_alternative<double>(back.at("ratio")));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(back.at("activeLevelNum")));
    EXPECT_NE(text.find("\"activeLevelNum\": 12"), std::string::npos) << text;
    EXPECT_EQ(RecordCodec::decode(RecordCodec::encode({})), RecordData{});
}

TEST(RecordCodecTest, ReadsEscapesWrittenByHand) {
    RecordData back = RecordCodec::decode(
        R"({"format": "boltreef-record", "version": 1, "values": {"t": "\u00e9\ud83d\ude00\/", "r": -1.5e2}})");
    EXPECT_EQ(std::get<std::string>(back.at("t")), "\xC3\xA9\xF0\x9F\x98\x80/");
    EXPECT_EQ(std::get<double>(back.at("r")), -150.0);
}

TEST(RecordCodecTest, NonFiniteRealsAreRefused) {
    EXPECT_THROW(RecordCodec::encode({{"x", std::numeric_limits<double>::quiet_NaN()}}), StorageError);
    // The check also reaches values inside an object.
    EXPECT_THROW(RecordCodec::encode({{"x", StorageObject{{"y", std::numeric_limits<double>::infinity()}}}}),
                 StorageError);
}

TEST(RecordCodecTest, EveryTruncationOfARecordIsRejected) {
    std::string text = RecordCodec::encode(sampleRecord());
    // The cuts stop at the last closing brace. With length equal to end that brace is just left
    // out; a longer piece would already hold the complete record.
    std::size_t end = text.find_last_of('}');
    for (std::size_t length = 0; length <= end; ++length) {
        EXPECT_THROW(RecordCodec::decode(text.substr(0, length)), RecordFormatError) << "length " << length;
    }
}

TEST(RecordCodecTest, TextsThatAreNotRecordsAreRejectedWithTheirLine) {
    // Leaves the outer object open, so a case adds its values and one more closing brace.
    const std::string head = R"({"format": "boltreef-record", "version": 1, "values": )";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", "ends too early"},
        {"<settings/>", "must start with '{'"},
        {R"({"format": "other", "version": 1, "values": {}})", "not a boltreef record"},
        {R"({"format": "boltreef-record", "version": 2, "values": {}})", "unsupported record version 2"},
        {R"({"format": "boltreef-record", "values": {}})", "\"version\" is missing"},
        {R"({"format": "boltreef-record", "version": 1})", "\"values\" is missing"},
        {head + R"({"a": null}})", "null"},
        {head + R"({"a": [1]}})", "lists"},
        {head + R"({"a": {"b": {}}}})", "objects inside objects"},
        {head + R"({"a": 1, "a": 2}})", "duplicate key \"a\""},
        {head + R"({"a": 1}} x)", "unexpected text"},
        {head + R"({"a": 99999999999999999999}})", "integer out of range"},
        {head + R"({"a": 1e999}})", "number out of range"},
        {head + R"({"a": 01}})", "malformed number"},
        {head + R"({"a": "x)" + std::string(1, '\x02') + R"("}})", "control character"},
        {head + "{\n\n\"a\": tru}}", "line 3"},
    };
    for (const Case& c : cases) {
        try {
            RecordCodec::decode(c.text);
            // Reached only when decode accepted the text. ADD_FAILURE does not end the test, so
            // the other cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const RecordFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.text << " gave " << error.what();
        }
    }
}

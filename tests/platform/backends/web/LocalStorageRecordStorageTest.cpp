/*
 * Tests the record storage for the browser, with a map in place of the real local storage. The map
 * belongs to the test class, so each storage from make() starts like a newly loaded page that
 * finds the values left by the one before. The time is a fixed text, which makes the names of
 * set-aside values predictable, and log lines are captured so that warnings can be checked.
 */
#include "platform/backends/web/LocalStorageRecordStorage.h"

#include <gtest/gtest.h>

#include <map>

#include "common/logging/CapturingLogAdapter.h"
#include "common/logging/Log.h"
#include "platform/storage/StorageError.h"

namespace boltreef::platform::backends::web {
namespace {

using storage::RecordData;

// The browser's local storage as a map; `refuseWrites` plays a full quota.
class MapArea : public IKeyValueArea {
public:
    explicit MapArea(std::map<std::string, std::string>& values) : values_(values) {}
    std::optional<std::string> get(const std::string& key) override {
        auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool set(const std::string& key, const std::string& value) override {
        if (refuseWrites) return false;
        values_[key] = value;
        return true;
    }
    bool remove(const std::string& key) override {
        // Erasing a missing key succeeds as well, so a record can be removed twice.
        values_.erase(key);
        return true;
    }
    bool refuseWrites = false;

private:
    // Not owned: the map must outlive the area, and that is how values outlast a storage.
    std::map<std::string, std::string>& values_;
};

class LocalStorageRecordStorageTest : public ::testing::Test {
protected:
    void SetUp() override { common::logging::Log::setDefaultAdapter(log); }
    // A new adapter takes over, so nothing logged later lands in this test's lines.
    void TearDown() override { common::logging::Log::setDefaultAdapter(std::make_shared<tests::CapturingLogAdapter>()); }

    // Each call points area at the newest MapArea, which the returned storage owns. The pointer is
    // good only while that storage lives.
    LocalStorageRecordStorage make() {
        auto owned = std::make_unique<MapArea>(values);
        // Taken before the move, which leaves owned empty.
        area = owned.get();
        return LocalStorageRecordStorage(std::move(owned), [] { return std::string("20260101T000000.000Z"); });
    }

    std::map<std::string, std::string> values;
    MapArea* area = nullptr;
    std::shared_ptr<tests::CapturingLogAdapter> log = std::make_shared<tests::CapturingLogAdapter>();
};

TEST_F(LocalStorageRecordStorageTest, RecordsSurviveANewPage) {
    const RecordData data{{"activeLevelNum", std::int64_t{5}}, {"volume", 0.5}, {"name", std::string("reef")}};
    make().save("settings", data);
    EXPECT_TRUE(values.contains("boltreef.settings"));
    EXPECT_EQ(make().load("settings"), data);  // a reload reads what the last page saved
    EXPECT_TRUE(make().load("other").empty());
    auto storage = make();
    storage.remove("settings");
    storage.remove("settings");  // a missing record is no error
    EXPECT_TRUE(storage.load("settings").empty());
}

TEST_F(LocalStorageRecordStorageTest, ADamagedValueIsSetAsideWithAWarning) {
    // The text breaks off inside a key, so it cannot be parsed as a record.
    values["boltreef.settings"] = "{\"format\": \"boltreef-record\", \"vers";
    // Takes the name the damaged value would get, so the new copy has to move on to the suffix -2
    // and leave this one as it is.
    values["boltreef.settings.corrupt-20260101T000000.000Z"] = "earlier evidence";
    EXPECT_TRUE(make().load("settings").empty());
    EXPECT_FALSE(values.contains("boltreef.settings"));
    EXPECT_EQ(values["boltreef.settings.corrupt-20260101T000000.000Z"], "earlier evidence");
    EXPECT_EQ(values["boltreef.settings.corrupt-20260101T000000.000Z-2"], "{\"format\": \"boltreef-record\", \"vers");
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_NE(log->lines[0].find("warn"), std::string::npos);
    EXPECT_NE(log->lines[0].find("settings.corrupt-20260101T000000.000Z-2"), std::string::npos);
}

TEST_F(LocalStorageRecordStorageTest, RefusedWritesAreErrorsAndKeepTheOldRecord) {
    auto storage = make();
    storage.save("settings", {{"activeLevelNum", std::int64_t{3}}});
    // The storage made above is still alive, so area is valid here.
    area->refuseWrites = true;
    EXPECT_THROW(storage.save("settings", {{"activeLevelNum", std::int64_t{4}}}), storage::StorageError);
    // Reading still works, and finding 3 shows that the failed save did not clear the old value
    // first.
    EXPECT_EQ(std::get<std::int64_t>(storage.load("settings").at("activeLevelNum")), 3);
    EXPECT_THROW(storage.save("../x", {}), storage::StorageError);  // record names are checked
}

}  // namespace
}  // namespace boltreef::platform::backends::web

/*
 * Checks when a named record store writes its values and what happens when a write fails. SOData
 * keeps values in memory and passes the whole record to a storage. CountingStorage sits in that
 * place, counting writes and failing them on demand.
 */
#include <gtest/gtest.h>

#include "common/logging/CapturingLogAdapter.h"
#include "common/logging/Log.h"
#include "game/data/SOData.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/StorageError.h"

using namespace boltreef::game::data;
using namespace boltreef::platform::storage;
namespace logging = boltreef::common::logging;
using boltreef::tests::CapturingLogAdapter;

namespace {

// Counts writes; fails them while `failing` is set.
class CountingStorage : public MemoryRecordStorage {
public:
    // Counts successful writes, since a failing save throws before it gets here.
    int saves = 0;
    bool failing = false;
    void save(const std::string& name, const RecordData& data) override {
        if (failing) throw StorageError("disk full");
        ++saves;
        MemoryRecordStorage::save(name, data);
    }
};

}  // namespace

TEST(SODataTest, ChangesAreWrittenAtOnceUnlessAutoFlushIsOff) {
    auto storage = std::make_shared<CountingStorage>();
    SOData store("settings", storage);
    EXPECT_EQ(store.name(), "settings");
    EXPECT_TRUE(store.autoFlush());
    EXPECT_FALSE(store.getValue("activeLevelNum"));
    EXPECT_EQ(store.getValue("activeLevelNum", std::int64_t{1}), StorageValue(std::int64_t{1}));

    store.setValue("activeLevelNum", std::int64_t{3});
    EXPECT_EQ(storage->saves, 1);
    // A second store over the same storage finds the value, so it really was written and not just
    // held by the first.
    EXPECT_EQ(SOData("settings", storage).getValue("activeLevelNum"), StorageValue(std::int64_t{3}));

    store.setAutoFlush(false);
    store.setValue("debugDrawEnabled", true);
    store.reset();
    store.setValue("activeLevelNum", std::int64_t{5});
    // Three changes were made with automatic writing off, and the count has not moved.
    EXPECT_EQ(storage->saves, 1);
    EXPECT_TRUE(store.flush());
    // The record holds one value: reset dropped the others, and flush replaced the stored record
    // instead of merging into it.
    EXPECT_EQ(storage->load("settings"), (RecordData{{"activeLevelNum", std::int64_t{5}}}));
}

TEST(SODataTest, FailedWriteIsLoggedAndTheValuesStayInMemory) {
    auto log = std::make_shared<CapturingLogAdapter>();
    logging::Log::setDefaultAdapter(log);
    auto storage = std::make_shared<CountingStorage>();
    SOData store("settings", storage);
    storage->failing = true;
    // Automatic writing is on, so the failure happens inside this call. It is logged and does not
    // reach the caller.
    store.setValue("activeLevelNum", std::int64_t{8});
    EXPECT_EQ(store.getValue("activeLevelNum"), StorageValue(std::int64_t{8}));
    EXPECT_FALSE(store.flush());
    ASSERT_FALSE(log->lines.empty());
    EXPECT_NE(log->lines[0].find("error: [SOData] - Progress could not be saved: disk full"), std::string::npos)
        << log->lines[0];
    storage->failing = false;
    EXPECT_TRUE(store.flush());
    // The default adapter is shared by the whole process, so this test's own is replaced before it
    // ends.
    logging::Log::setDefaultAdapter(std::make_shared<CapturingLogAdapter>());
}

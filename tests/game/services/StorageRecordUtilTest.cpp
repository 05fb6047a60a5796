/*
 * Checks that properties reach the installed storage at once, that storage errors end up in the
 * log and not with the caller, and that the current level outlives the object that set it.
 * StorageRecordUtil works on the static Storage, so the fixture installs a memory storage and a
 * capturing log before each test and takes them out afterwards.
 */
#include <gtest/gtest.h>

#include "common/logging/CapturingLogAdapter.h"
#include "common/logging/Log.h"
#include "game/services/MyStatistics.h"
#include "game/services/StorageRecordUtil.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/Storage.h"

using namespace boltreef::game::services;
using namespace boltreef::platform::storage;
namespace logging = boltreef::common::logging;
using boltreef::tests::CapturingLogAdapter;

namespace {

class StorageRecordUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        Storage::install(storage);
        logging::Log::setDefaultAdapter(log);
        // Keeps an address and not a copy, so restoring it relies on level() referring to an
        // object that setLevel() does not overwrite.
        previousLevel = &logging::Log::defaultLogger().level();
        logging::Log::defaultLogger().setLevel(logging::LogLevel::DEBUG);
    }
    void TearDown() override {
        Storage::reset();
        logging::Log::defaultLogger().setLevel(*previousLevel);
        // Replaces the adapter with a fresh one, so later log lines no longer land in this test's
        // list.
        logging::Log::setDefaultAdapter(std::make_shared<CapturingLogAdapter>());
    }

    // Looks for a fragment in the lines logged since the test began, so an earlier step can
    // satisfy it too.
    bool logged(const std::string& text) const {
        for (const std::string& line : log->lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<MemoryRecordStorage> storage = std::make_shared<MemoryRecordStorage>();
    std::shared_ptr<CapturingLogAdapter> log = std::make_shared<CapturingLogAdapter>();
    const logging::LogLevel* previousLevel = nullptr;
};

}  // namespace

TEST_F(StorageRecordUtilTest, PropertiesAreWrittenAtOnceAndTraced) {
    StorageRecordUtil::setProperty("Quillon_so", "game_cur_level", std::int64_t{5});
    StorageRecordUtil::setProperty("Quillon_so", "sound", true);
    // Reads the storage directly, past the utility, which shows that both writes arrived without a
    // separate flush.
    EXPECT_EQ(storage->load("Quillon_so").size(), 2u);
    EXPECT_EQ(StorageRecordUtil::getProperty("Quillon_so", "game_cur_level"), StorageValue(std::int64_t{5}));
    // The tab after the prefix and the space at the end belong to the expected line.
    EXPECT_TRUE(logged("Traced Log:\tsetProperty Quillon_so game_cur_level 5 "));

    StorageRecordUtil::removeProperty("Quillon_so", "sound");
    EXPECT_FALSE(StorageRecordUtil::getProperty("Quillon_so", "sound"));
    StorageRecordUtil::clear("Quillon_so");
    EXPECT_TRUE(StorageRecordUtil::getRecordData("Quillon_so").empty());
}

TEST_F(StorageRecordUtilTest, StorageFailuresAreTracedAndSwallowed) {
    EXPECT_NO_THROW(StorageRecordUtil::setProperty("../outside", "k", std::int64_t{1}));
    EXPECT_NO_THROW(StorageRecordUtil::getRecordData("../outside"));
    // The name is refused because it would lead out of the storage folder; the text of that error
    // must reach the log together with the record and key.
    EXPECT_TRUE(logged("Error Log:\tsetProperty ../outside k Invalid storage record name"));
}

TEST_F(StorageRecordUtilTest, StatisticsKeepTheCurrentLevel) {
    MyStatistics fresh;
    fresh.initialize();
    EXPECT_EQ(fresh.curLevel(), 1);
    // Initialising on empty storage also writes the default level 1, not just returns it.
    EXPECT_EQ(storage->load("Quillon_so").at("game_cur_level"), StorageValue(std::int64_t{1}));
    fresh.setCurLevel(7);

    // A second object on the same storage stands for the next start of the game, so 7 can come
    // from the stored record alone.
    MyStatistics later;
    later.initialize();
    EXPECT_EQ(later.curLevel(), 7);
}

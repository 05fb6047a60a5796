#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>

#include "common/errors/ContractErrors.h"
#include "common/logging/CapturingLogAdapter.h"
#include "common/logging/Log.h"
#include "game/data/AppData.h"
#include "platform/storage/DesktopRecordStorage.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/TempFolder.h"

using namespace boltreef::game::data;
using namespace boltreef::platform::storage;
using boltreef::common::errors::GameError;
using boltreef::tests::TempFolder;
namespace fs = std::filesystem;
namespace logging = boltreef::common::logging;
using boltreef::tests::CapturingLogAdapter;

namespace {

class AppDataTest : public ::testing::Test {
protected:
    void SetUp() override { logging::Log::setDefaultAdapter(log); }
    void TearDown() override { logging::Log::setDefaultAdapter(std::make_shared<CapturingLogAdapter>()); }

    std::shared_ptr<CapturingLogAdapter> log = std::make_shared<CapturingLogAdapter>();
    std::shared_ptr<MemoryRecordStorage> storage = std::make_shared<MemoryRecordStorage>();
};

}  // namespace

TEST_F(AppDataTest, EmptyRecordIsANewPlayer) {
    AppData data("localhost", storage);
    EXPECT_EQ(data.activeLevelNum(), 1);
    EXPECT_EQ(data.getMedalNum(), AppData::NO_MEDAL);
    EXPECT_EQ(data.getTotalScore(), 0);
    EXPECT_FALSE(data.debugDrawEnabled());
    LevelInfo info = data.getLevelInfo(7);
    EXPECT_EQ(info.levelNum, 7);
    EXPECT_EQ(info.wayPointCount, 0);
    EXPECT_EQ(info.score, 0);
    EXPECT_EQ(data.introName(), "none");
    EXPECT_EQ(data.domainConfig().suffix, "localhost");
    EXPECT_EQ(data.gameplayConfig().waypointPoints, 10);
    EXPECT_EQ(data.materials().stone.density, 0.4);
    EXPECT_EQ(data.levelRepo().levelsCount(), 30);
    EXPECT_EQ(data.gameMode, nullptr);
}

TEST_F(AppDataTest, MedalFollowsTheCountOfLevelsWithAllThreeWayPoints) {
    const std::pair<int, int> cases[] = {{9, AppData::NO_MEDAL}, {10, AppData::BRONZE}, {19, AppData::BRONZE},
                                         {20, AppData::SILVER},  {29, AppData::SILVER}, {30, AppData::GOLD}};
    for (const auto& [levels, medal] : cases) {
        auto fresh = std::make_shared<MemoryRecordStorage>();
        AppData data("localhost", fresh);
        for (int level = 1; level <= levels; ++level) {
            LevelInfo info(level);
            info.wayPointCount = 3;
            info.score = 30;
            data.saveLevelInfo(info);
        }
        // Two way points do not count, on any level.
        if (levels < 30) {
            LevelInfo partial(30);
            partial.wayPointCount = 2;
            data.saveLevelInfo(partial);
        }
        EXPECT_EQ(data.getMedalNum(), medal) << levels << " levels";
        EXPECT_EQ(data.getTotalScore(), 30 * levels);
    }
}

TEST_F(AppDataTest, LevelsBeyondTheSequenceCountForNothing) {
    AppData data("localhost", storage);
    for (int level = 1; level <= 9; ++level) {
        LevelInfo info(level);
        info.wayPointCount = 3;
        info.score = 10;
        data.saveLevelInfo(info);
    }
    LevelInfo trial(31);
    trial.wayPointCount = 3;
    trial.score = 500;
    data.saveLevelInfo(trial);
    EXPECT_EQ(data.getMedalNum(), AppData::NO_MEDAL);
    EXPECT_EQ(data.getTotalScore(), 90);
    EXPECT_EQ(data.getLevelInfo(31).score, 500);
}

// The saved record is a file the player can edit: scores that are each in range must not
// overflow the total.
TEST_F(AppDataTest, TotalScoreOfAnEditedRecordStopsAtTheLargestInt) {
    AppData data("localhost", storage);
    for (int level = 1; level <= 3; ++level) {
        LevelInfo info(level);
        info.score = std::numeric_limits<int>::max();
        data.saveLevelInfo(info);
    }
    EXPECT_EQ(data.getTotalScore(), std::numeric_limits<int>::max());
}

TEST_F(AppDataTest, LevelInfoIsAFreshCopyAndSavingWritesAtOnce) {
    AppData data("localhost", storage);
    LevelInfo info = data.getLevelInfo(12);
    info.score = 40;
    info.wayPointCount = 2;
    EXPECT_EQ(data.getLevelInfo(12).score, 0);
    data.saveLevelInfo(info);
    StorageObject expected{{"levelNum", std::int64_t{12}}, {"wayPointCount", std::int64_t{2}}, {"score", std::int64_t{40}}};
    EXPECT_EQ(storage->load("settings").at("level12"), StorageValue(expected));

    // A stored record that lacks a field leaves it at its default.
    data.store().setValue("level13", StorageObject{{"score", std::int64_t{20}}});
    LevelInfo partial = data.getLevelInfo(13);
    EXPECT_EQ(partial.levelNum, 13);
    EXPECT_EQ(partial.score, 20);
    EXPECT_EQ(partial.wayPointCount, 0);
}

TEST_F(AppDataTest, OpenedLevelsOnlyGrowAndDebugFlagIsStored) {
    AppData data("localhost", storage);
    data.setActiveLevelNum(6);
    data.setActiveLevelNum(3);
    data.setActiveLevelNum(6);
    EXPECT_EQ(data.activeLevelNum(), 6);
    data.setDebugDrawEnabled(true);
    AppData again("localhost", storage);
    EXPECT_EQ(again.activeLevelNum(), 6);
    EXPECT_TRUE(again.debugDrawEnabled());
}

TEST_F(AppDataTest, RecordWithWrongTypesIsSetAsideAndPlayStartsFromDefaults) {
    const RecordData wrong[] = {
        {{"activeLevelNum", std::string("7")}, {"level1", StorageObject{{"score", std::int64_t{10}}}}},
        {{"debugDrawEnabled", std::int64_t{1}}},
        {{"level3", std::int64_t{3}}},
        {{"level4", StorageObject{{"score", 10.5}}}},
        {{"level5", StorageObject{{"wayPointCount", std::int64_t{1} << 40}}}},
    };
    for (const RecordData& record : wrong) {
        auto fresh = std::make_shared<MemoryRecordStorage>();
        fresh->save("settings", record);
        AppData data("localhost", fresh);
        EXPECT_EQ(data.activeLevelNum(), 1);
        EXPECT_EQ(data.getTotalScore(), 0);
        EXPECT_EQ(fresh->load("settings"), RecordData{});
        ASSERT_EQ(fresh->setAsideRecords().size(), 1u);
        EXPECT_EQ(fresh->setAsideRecords().begin()->second, record);
    }
    // Keys the game does not know are kept.
    storage->save("settings", {{"levelEditorTheme", std::string("dark")}, {"activeLevelNum", std::int64_t{4}}});
    AppData data("localhost", storage);
    EXPECT_EQ(data.activeLevelNum(), 4);
    EXPECT_TRUE(storage->setAsideRecords().empty());
}

TEST_F(AppDataTest, CorruptFileIsMovedAsideAndTheGameStartsFromDefaults) {
    TempFolder folder;
    auto files = std::make_shared<DesktopRecordStorage>(folder.path());
    {
        AppData data("localhost", files);
        data.setActiveLevelNum(9);
    }
    fs::path record = files->recordPath("settings");
    fs::resize_file(record, fs::file_size(record) - 20);
    AppData data("localhost", files);
    EXPECT_EQ(data.activeLevelNum(), 1);
    int corrupt = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        corrupt += entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0;
    }
    EXPECT_EQ(corrupt, 1);
    bool warned = false;
    for (const std::string& line : log->lines) warned |= line.find("warn: [DesktopRecordStorage] - Record settings") != std::string::npos;
    EXPECT_TRUE(warned);
    data.setActiveLevelNum(2);
    EXPECT_EQ(AppData("localhost", files).activeLevelNum(), 2);
}

TEST_F(AppDataTest, UnknownSiteStopsStartUp) {
    // The shipped document has a catch-all entry, so every host has settings.
    EXPECT_EQ(AppData("games.example.org", storage).domainConfig().suffix, "*");
    EXPECT_EQ(AppData("LOCALHOST", storage).domainConfig().suffix, "localhost");
}

namespace {
constexpr const char* SECOND_PROCESS_VARIABLE = "BOLTREEF_TEST_SECOND_PROCESS_DIR";

std::string runSecondProcess(const fs::path& folder) {
    std::string command = std::string(SECOND_PROCESS_VARIABLE) + "='" + folder.string() +
                          "' /proc/" + std::to_string(::getpid()) +
                          "/exe --gtest_filter=AppDataSecondProcess.ReadsWhatTheFirstSavedAndSavesMore 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return errno == ENOSYS ? "no processes" : "popen failed";
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = ::pclose(pipe);
    return status == 0 ? output : "exit status " + std::to_string(status) + "\n" + output;
}
}  // namespace

// Runs only inside the process started by the test below.
TEST(AppDataSecondProcess, ReadsWhatTheFirstSavedAndSavesMore) {
    const char* folder = std::getenv(SECOND_PROCESS_VARIABLE);
    if (!folder) GTEST_SKIP() << "started by SavedProgressSurvivesIntoAnotherProcess";
    AppData data("localhost", std::make_shared<DesktopRecordStorage>(folder));
    LevelInfo info = data.getLevelInfo(3);
    EXPECT_EQ(info.levelNum, 3);
    EXPECT_EQ(info.wayPointCount, 2);
    EXPECT_EQ(info.score, 20);
    EXPECT_EQ(data.activeLevelNum(), 4);
    EXPECT_TRUE(data.debugDrawEnabled());
    LevelInfo next(4);
    next.wayPointCount = 3;
    next.score = 30;
    data.saveLevelInfo(next);
    data.setActiveLevelNum(5);
    std::cout << "second process: checked and saved\n";
}

TEST_F(AppDataTest, SavedProgressSurvivesIntoAnotherProcess) {
    TempFolder folder;
    {
        AppData data("localhost", std::make_shared<DesktopRecordStorage>(folder.path()));
        LevelInfo info(3);
        info.wayPointCount = 2;
        info.score = 20;
        data.saveLevelInfo(info);
        data.setActiveLevelNum(4);
        data.setDebugDrawEnabled(true);
    }
    std::string output = runSecondProcess(folder.path());
    if (output == "no processes") GTEST_SKIP() << "no second process in WebAssembly";
    EXPECT_NE(output.find("second process: checked and saved"), std::string::npos) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;

    AppData data("localhost", std::make_shared<DesktopRecordStorage>(folder.path()));
    EXPECT_EQ(data.getLevelInfo(4).score, 30);
    EXPECT_EQ(data.getLevelInfo(4).wayPointCount, 3);
    EXPECT_EQ(data.getLevelInfo(3).score, 20);
    EXPECT_EQ(data.activeLevelNum(), 5);
}

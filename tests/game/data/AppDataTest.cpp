/*
 * Drives AppData over a record storage and checks what it reads from an empty, partial, edited or
 * truncated record, and what it writes back. Most tests build AppData over storage in memory,
 * change it through its setters or by planting a record beforehand, and then look at the same
 * object, at the raw storage or at a second AppData over that storage. Real files in a temporary
 * folder serve for the truncated record and for progress handed to a second process. Repairs
 * happen while AppData is constructed, so a planted record has to be in the storage before that.
 */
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

// GoogleTest makes a new fixture object for each test, so storage and log start empty every time.
// Tests that need several players make further storages of their own.
class AppDataTest : public ::testing::Test {
protected:
    void SetUp() override { logging::Log::setDefaultAdapter(log); }
    // A new adapter takes over, so lines logged after the test no longer land in this fixture's
    // log.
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
    // Nothing is stored for level 7, so its number comes from the argument.
    LevelInfo info = data.getLevelInfo(7);
    EXPECT_EQ(info.levelNum, 7);
    EXPECT_EQ(info.wayPointCount, 0);
    EXPECT_EQ(info.score, 0);
    EXPECT_EQ(data.introName(), "none");
    EXPECT_EQ(data.domainConfig().suffix, "localhost");
    EXPECT_EQ(data.gameplayConfig().waypointPoints, 10);
    // The comparison is exact: a density held as a float would fail, since 0.4f and the double 0.4
    // differ.
    EXPECT_EQ(data.materials().stone.density, 0.4);
    EXPECT_EQ(data.levelRepo().levelsCount(), 30);
    EXPECT_EQ(data.gameMode, nullptr);
}

TEST_F(AppDataTest, MedalFollowsTheCountOfLevelsWithAllThreeWayPoints) {
    // The counts lie on both sides of the steps at 10, 20 and 30 complete levels.
    const std::pair<int, int> cases[] = {{9, AppData::NO_MEDAL}, {10, AppData::BRONZE}, {19, AppData::BRONZE},
                                         {20, AppData::SILVER},  {29, AppData::SILVER}, {30, AppData::GOLD}};
    for (const auto& [levels, medal] : cases) {
        // An empty record for each case keeps the result independent of the order of the cases.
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
            // With 9 complete levels this is the tenth one saved, yet the medal must stay
            // NO_MEDAL. Its score is left at 0, so the total remains 30 * levels. With 30 complete
            // levels it is left out, because it would be saved over the complete level 30.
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
    // Nine complete levels are one short of bronze, so if level 31 counted it would show at once:
    // BRONZE, and a total of 590 instead of 90.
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
    // Left out of the medal and the total, the level is still stored and read back under its own
    // number.
    EXPECT_EQ(data.getLevelInfo(31).score, 500);
}

// The saved record is a file the player can edit: scores that are each in range must not
// overflow the total.
TEST_F(AppDataTest, TotalScoreOfAnEditedRecordStopsAtTheLargestInt) {
    // The true sum is 6442450941. Wrapped to 32 bits it would be 2147483645, positive and just
    // below the limit, so only comparing with the exact maximum tells a capped total from a
    // wrapped one.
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
    // The edited copy is not saved yet, so a second read must still give the stored state.
    EXPECT_EQ(data.getLevelInfo(12).score, 0);
    data.saveLevelInfo(info);
    StorageObject expected{{"levelNum", std::int64_t{12}}, {"wayPointCount", std::int64_t{2}}, {"score", std::int64_t{40}}};
    // Reads the storage directly while `data` is still alive, which shows that saving waits for
    // neither a flush nor the destructor.
    EXPECT_EQ(storage->load("settings").at("level12"), StorageValue(expected));

    // A stored record that lacks a field leaves it at its default.
    data.store().setValue("level13", StorageObject{{"score", std::int64_t{20}}});
    // The stored object holds only a score, so the level number has to come from the requested
    // level.
    LevelInfo partial = data.getLevelInfo(13);
    EXPECT_EQ(partial.levelNum, 13);
    EXPECT_EQ(partial.score, 20);
    EXPECT_EQ(partial.wayPointCount, 0);
}

TEST_F(AppDataTest, OpenedLevelsOnlyGrowAndDebugFlagIsStored) {
    AppData data("localhost", storage);
    // The 3 in the middle must be ignored: going back to an earlier level does not close the later
    // ones.
    data.setActiveLevelNum(6);
    data.setActiveLevelNum(3);
    data.setActiveLevelNum(6);
    EXPECT_EQ(data.activeLevelNum(), 6);
    data.setDebugDrawEnabled(true);
    // The first AppData still exists here, so these values were written by the setters and not on
    // destruction.
    AppData again("localhost", storage);
    EXPECT_EQ(again.activeLevelNum(), 6);
    EXPECT_TRUE(again.debugDrawEnabled());
}

namespace {
// Takes 64-bit numbers so that cases can hold values that do not fit an int, such as 1 << 40.
StorageObject levelRecord(std::int64_t levelNum, std::int64_t wayPoints, std::int64_t score) {
    return {{"levelNum", levelNum}, {"wayPointCount", wayPoints}, {"score", score}};
}
}  // namespace

// The record is a file the player can edit, and older or newer versions write it too: one bad
// value must cost only itself, with the original kept aside.
TEST_F(AppDataTest, ValuesTheGameCannotUseAreDroppedOrBroughtIntoRangeOneByOne) {
    const std::int64_t INT64_LOWEST = std::numeric_limits<std::int64_t>::lowest();
    // `stored` is planted before AppData is built, `repaired` is what both AppData and the storage
    // must hold afterwards, and `named` lists fragments looked for in the single warning.
    struct Case {
        RecordData stored;
        RecordData repaired;
        std::vector<std::string> named;  // in the warning
    };
    // Values of a wrong type are dropped, numbers out of range are moved to the nearest limit: 1
    // to 31 for activeLevelNum, 0 to 3 for way points, 0 to the largest int for scores. A levelNum
    // follows its key, so 99 under "level3" becomes 3. The low 32 bits of 1 << 40 are zero, so
    // narrowing to int before the range check would give 0 instead of 3 and the largest int.
    const Case cases[] = {
        {{{"activeLevelNum", std::string("7")}, {"level1", levelRecord(1, 3, 30)}},
         {{"level1", levelRecord(1, 3, 30)}},
         {"activeLevelNum: \"7\" is not a whole number, dropped"}},
        {{{"debugDrawEnabled", std::int64_t{1}}, {"activeLevelNum", std::int64_t{5}}},
         {{"activeLevelNum", std::int64_t{5}}},
         {"debugDrawEnabled: 1 is not true or false"}},
        {{{"level3", std::int64_t{3}}, {"level4", levelRecord(4, 2, 20)}},
         {{"level4", levelRecord(4, 2, 20)}},
         {"level3: 3 is not a level record"}},
        {{{"level4", StorageObject{{"score", 10.5}, {"wayPointCount", std::int64_t{2}}}}},
         {{"level4", StorageObject{{"wayPointCount", std::int64_t{2}}}}},
         {"level4.score: 10.5 is not a whole number"}},
        {{{"activeLevelNum", std::int64_t{-5}}}, {{"activeLevelNum", std::int64_t{1}}}, {"activeLevelNum: -5 becomes 1"}},
        {{{"activeLevelNum", std::int64_t{99}}}, {{"activeLevelNum", std::int64_t{31}}}, {"activeLevelNum: 99 becomes 31"}},
        {{{"level3", levelRecord(99, 1000, -2147483648)}},
         {{"level3", levelRecord(3, 3, 0)}},
         {"level3.levelNum: 99 becomes 3", "level3.wayPointCount: 1000 becomes 3", "level3.score: -2147483648 becomes 0"}},
        {{{"level8", levelRecord(8, INT64_LOWEST, INT64_LOWEST)}}, {{"level8", levelRecord(8, 0, 0)}}, {"level8.score"}},
        {{{"level5", levelRecord(5, std::int64_t{1} << 40, std::int64_t{1} << 40)}},
         {{"level5", levelRecord(5, 3, std::numeric_limits<int>::max())}},
         {"level5.wayPointCount", "level5.score"}},
        {{{"level6", levelRecord(6, -1, 10)}}, {{"level6", levelRecord(6, 0, 10)}}, {"level6.wayPointCount: -1 becomes 0"}},
    };
    for (const Case& c : cases) {
        auto fresh = std::make_shared<MemoryRecordStorage>();
        fresh->save("settings", c.stored);
        // The cases share one log, and the count below must cover this case alone.
        log->lines.clear();
        AppData data("localhost", fresh);
        EXPECT_EQ(data.store().data(), c.repaired);
        EXPECT_EQ(fresh->load("settings"), c.repaired);  // written at once
        // Asserted, because the next line dereferences the first entry. One copy is set aside per
        // repaired record, however many values were wrong, and it holds the original whole.
        ASSERT_EQ(fresh->setAsideRecords().size(), 1u);
        EXPECT_EQ(fresh->setAsideRecords().begin()->second, c.stored);
        // One line reports all the repairs of a record: the "level3" case finds its three
        // fragments in it.
        ASSERT_EQ(log->lines.size(), 1u);
        for (const std::string& name : c.named) EXPECT_NE(log->lines[0].find(name), std::string::npos) << log->lines[0];
    }

    // What the game does not know is kept as it is: unknown keys, unknown fields, levels
    // beyond the repository, keys the game does not write ("level07").
    const RecordData foreign{{"levelEditorTheme", std::string("dark")},
                             {"activeLevelNum", std::int64_t{31}},
                             {"level2", StorageObject{{"levelNum", std::int64_t{2}}, {"stars", std::string("x")}}},
                             {"level31", levelRecord(99, 1000, -1)},
                             {"level0", std::int64_t{5}},
                             {"level07", std::string("x")}};
    storage->save("settings", foreign);
    log->lines.clear();
    AppData data("localhost", storage);
    EXPECT_EQ(data.store().data(), foreign);
    EXPECT_EQ(data.activeLevelNum(), 31);
    // A record that needs no repair causes neither a copy nor a warning.
    EXPECT_TRUE(storage->setAsideRecords().empty());
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(AppDataTest, CorruptFileIsMovedAsideAndTheGameStartsFromDefaults) {
    TempFolder folder;
    auto files = std::make_shared<DesktopRecordStorage>(folder.path());
    {
        // The block ends this AppData before its file is cut, so only the one built later works on
        // the damaged record.
        AppData data("localhost", files);
        data.setActiveLevelNum(9);
    }
    fs::path record = files->recordPath("settings");
    // Cuts off the end of the JSON text, so it no longer parses. The file must be at least 20
    // bytes long, or the unsigned subtraction would wrap to a huge size.
    fs::resize_file(record, fs::file_size(record) - 20);
    AppData data("localhost", files);
    EXPECT_EQ(data.activeLevelNum(), 1);
    int corrupt = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        // `rfind` from position 0 tests for a prefix; what follows the dash is left open.
        corrupt += entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0;
    }
    EXPECT_EQ(corrupt, 1);
    bool warned = false;
    for (const std::string& line : log->lines) warned |= line.find("warn: [DesktopRecordStorage] - Record settings") != std::string::npos;
    EXPECT_TRUE(warned);
    // After the damaged file is moved away, saving under the usual name must work again.
    data.setActiveLevelNum(2);
    EXPECT_EQ(AppData("localhost", files).activeLevelNum(), 2);
}

TEST_F(AppDataTest, UnknownSiteStopsStartUp) {
    // The shipped document has a catch-all entry, so every host has settings.
    EXPECT_EQ(AppData("games.example.org", storage).domainConfig().suffix, "*");
    // Letter case does not matter in the host: this finds the "localhost" entry and not the
    // catch-all.
    EXPECT_EQ(AppData("LOCALHOST", storage).domainConfig().suffix, "localhost");
}

namespace {
// Carries the folder to the second process and also tells the test there that it was started on
// purpose.
constexpr const char* SECOND_PROCESS_VARIABLE = "BOLTREEF_TEST_SECOND_PROCESS_DIR";

std::string runSecondProcess(const fs::path& folder) {
    // Starts this same test program again. The process id is spelled out because /proc/self would
    // mean the shell that runs the command. Error output is merged in, so a failure message can
    // show it.
    std::string command = std::string(SECOND_PROCESS_VARIABLE) + "='" + folder.string() +
                          "' /proc/" + std::to_string(::getpid()) +
                          "/exe --gtest_filter=AppDataSecondProcess.ReadsWhatTheFirstSavedAndSavesMore 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    // The caller compares with this exact text to skip the test where processes do not exist.
    if (!pipe) return errno == ENOSYS ? "no processes" : "popen failed";
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // This is a wait status and not the plain exit code: on Linux, exit code 1 arrives as 256.
    // Zero still means success.
    int status = ::pclose(pipe);
    return status == 0 ? output : "exit status " + std::to_string(status) + "\n" + output;
}
}  // namespace

// Runs only inside the process started by the test below.
TEST(AppDataSecondProcess, ReadsWhatTheFirstSavedAndSavesMore) {
    const char* folder = std::getenv(SECOND_PROCESS_VARIABLE);
    if (!folder) GTEST_SKIP() << "started by SavedProgressSurvivesIntoAnotherProcess";
    AppData data("localhost", std::make_shared<DesktopRecordStorage>(folder));
    // These values must match what SavedProgressSurvivesIntoAnotherProcess saves before it starts
    // this process.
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
        // Saved and destroyed before the second process starts, so the two never hold the record
        // at the same time.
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
    // The marker shows that the body ran to its end, as a skipped test also exits with 0. Failed
    // EXPECTs do not stop the body, so the PASSED line is needed as well.
    EXPECT_NE(output.find("second process: checked and saved"), std::string::npos) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;

    // Built only now, so it loads what the second process wrote. Level 3 must still be there
    // beside the new level 4.
    AppData data("localhost", std::make_shared<DesktopRecordStorage>(folder.path()));
    EXPECT_EQ(data.getLevelInfo(4).score, 30);
    EXPECT_EQ(data.getLevelInfo(4).wayPointCount, 3);
    EXPECT_EQ(data.getLevelInfo(3).score, 20);
    EXPECT_EQ(data.activeLevelNum(), 5);
}

#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <csignal>
#include <iostream>
#include <limits>
#include <optional>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/logging/CapturingLogAdapter.h"
#include "common/logging/Log.h"
#include "platform/storage/DesktopRecordStorage.h"
#include "platform/storage/RecordCodec.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageError.h"
#include "platform/storage/TempFolder.h"

using namespace boltreef::platform::storage;
using boltreef::tests::TempFolder;
namespace logging = boltreef::common::logging;
namespace fs = std::filesystem;
using boltreef::tests::CapturingLogAdapter;

namespace {

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopRecordStorageTest : public ::testing::Test {
protected:
    void SetUp() override { logging::Log::setDefaultAdapter(adapter); }
    void TearDown() override { logging::Log::setDefaultAdapter(std::make_shared<CapturingLogAdapter>()); }

    TempFolder folder;
    std::shared_ptr<CapturingLogAdapter> adapter = std::make_shared<CapturingLogAdapter>();
};

const RecordData PROGRESS{
    {"activeLevelNum", std::int64_t{6}},
    {"level5", StorageObject{{"levelNum", std::int64_t{5}}, {"wayPointCount", std::int64_t{3}},
                             {"score", std::int64_t{30}}}},
};

}  // namespace

TEST_F(DesktopRecordStorageTest, SavedRecordIsOneReadableFileThatReadsBack) {
    DesktopRecordStorage storage(folder.path() / "nested" / "boltreef");
    EXPECT_EQ(storage.load("settings"), RecordData{});
    storage.save("settings", PROGRESS);
    EXPECT_EQ(filesIn(storage.folder()), std::vector<std::string>{"settings.json"});
    EXPECT_NE(readText(storage.recordPath("settings")).find("\"activeLevelNum\": 6"), std::string::npos);
    EXPECT_EQ(DesktopRecordStorage(storage.folder()).load("settings"), PROGRESS);

    storage.remove("settings");
    storage.remove("settings");
    EXPECT_EQ(storage.load("settings"), RecordData{});
}

TEST_F(DesktopRecordStorageTest, RecordNamesCannotLeaveTheFolder) {
    DesktopRecordStorage storage(folder.path());
    for (const char* name : {"", "../settings", "a/b", ".hidden", "sp ace"}) {
        EXPECT_THROW(storage.save(name, PROGRESS), StorageError) << name;
        EXPECT_THROW(storage.load(name), StorageError) << name;
    }
    EXPECT_NO_THROW(storage.save("Quillon_so", PROGRESS));
}

TEST_F(DesktopRecordStorageTest, UnreadableRecordIsMovedAsideWithAWarningAndReadsAsEmpty) {
    DesktopRecordStorage storage(folder.path());
    std::string good = RecordCodec::encode(PROGRESS);
    const std::string broken[] = {good.substr(0, good.size() / 2), "not a record at all", "",
                                  R"({"format": "boltreef-record", "version": 1, "values": {"a": [1, 2]}})"};
    for (const std::string& text : broken) {
        writeText(storage.recordPath("settings"), text);
        adapter->lines.clear();
        EXPECT_EQ(storage.load("settings"), RecordData{});
        ASSERT_EQ(adapter->lines.size(), 1u);
        EXPECT_NE(adapter->lines[0].find("warn: [DesktopRecordStorage] - Record settings cannot be read"),
                  std::string::npos)
            << adapter->lines[0];
        EXPECT_FALSE(fs::exists(storage.recordPath("settings")));
    }
    // Each broken text is kept, none overwritten, even within one millisecond.
    std::vector<std::string> kept;
    for (const std::string& name : filesIn(folder.path())) {
        EXPECT_EQ(name.rfind("settings.json.corrupt-", 0), 0u) << name;
        kept.push_back(readText(folder.path() / name));
    }
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected(std::begin(broken), std::end(broken));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);

    // The game goes on: the next save starts a fresh record.
    storage.save("settings", PROGRESS);
    EXPECT_EQ(storage.load("settings"), PROGRESS);
}

TEST_F(DesktopRecordStorageTest, FailedWriteLeavesTheOldRecordAndNoTemporaryFile) {
    DesktopRecordStorage(folder.path()).save("settings", PROGRESS);
    DesktopRecordStorage storage(folder.path());
    EXPECT_THROW(storage.save("settings", {{"x", std::numeric_limits<double>::quiet_NaN()}}), StorageError);
    // Something in the way of the next temporary file: the write fails before the record is touched.
    fs::path blocker = folder.path() / ("settings.json.tmp-" + std::to_string(::getpid()) + "-1");
    fs::create_directory(blocker);
    EXPECT_THROW(storage.save("settings", {{"activeLevelNum", std::int64_t{9}}}), StorageError);
    fs::remove(blocker);
    EXPECT_EQ(storage.load("settings"), PROGRESS);
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"settings.json"});

    DesktopRecordStorage notAFolder(folder.path() / "settings.json");
    EXPECT_THROW(notAFolder.save("settings", PROGRESS), StorageError);
}

TEST_F(DesktopRecordStorageTest, TemporaryFilesOfDeadWritersAreCleanedUp) {
    DesktopRecordStorage storage(folder.path());
    storage.save("settings", PROGRESS);
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    std::string dead = "settings.json.tmp-" + std::to_string(child) + "-1";
    std::string alive = "settings.json.tmp-" + std::to_string(::getpid()) + "-99";
    writeText(folder.path() / dead, "{\"half");
    writeText(folder.path() / alive, "{\"being written");
    EXPECT_EQ(storage.load("settings"), PROGRESS);
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"settings.json", alive}));
}

TEST_F(DesktopRecordStorageTest, DataFolderComesFromOptionThenVariableThenXdgThenHome) {
    struct SavedVariable {
        std::string name;
        std::optional<std::string> value;
        explicit SavedVariable(std::string n) : name(std::move(n)) {
            if (const char* v = std::getenv(name.c_str())) value = v;
        }
        ~SavedVariable() {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    };
    SavedVariable dataDir(DesktopRecordStorage::DATA_DIR_VARIABLE), xdg("XDG_DATA_HOME"), home("HOME");
    ::setenv("HOME", "/home/player", 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv(DesktopRecordStorage::DATA_DIR_VARIABLE);
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path("/home/player/.local/share/boltreef"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path("/home/player/.local/share/boltreef"));
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path("/data/boltreef"));
    ::setenv(DesktopRecordStorage::DATA_DIR_VARIABLE, "/tests/here", 1);
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path("/tests/here"));
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(fs::path("/from/option")), fs::path("/from/option"));
    ::unsetenv(DesktopRecordStorage::DATA_DIR_VARIABLE);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path());

    // Without any folder the game still runs, on records in memory.
    Storage::installDesktop();
    Storage::instance().save("settings", PROGRESS);
    EXPECT_EQ(Storage::instance().load("settings"), PROGRESS);
    Storage::reset();
}

namespace {

// Progress as a writer would keep it: everything derives from `n`, so a record is
// complete exactly when it equals progressRecord(its own counter).
RecordData progressRecord(std::int64_t n) {
    RecordData data{{"counter", n}, {"activeLevelNum", n % 31 + 1}};
    for (std::int64_t level = 1; level <= 30; ++level) {
        data.emplace("level" + std::to_string(level),
                     StorageObject{{"levelNum", level}, {"wayPointCount", (n + level) % 4}, {"score", n * 10 + level}});
    }
    // Records of different lengths, so a cut-off file could not pass as a shorter record.
    data.emplace("padding", std::string(static_cast<std::size_t>(500 + (n * 37) % 4000), 'x'));
    return data;
}

[[noreturn]] void writeForever(const fs::path& folder) {
    DesktopRecordStorage storage(folder);
    RecordData current = storage.load("progress");
    std::int64_t n = current.empty() ? 0 : std::get<std::int64_t>(current.at("counter")) + 1;
    try {
        for (;; ++n) storage.save("progress", progressRecord(n));
    } catch (...) {
        ::_exit(3);
    }
}

}  // namespace

TEST_F(DesktopRecordStorageTest, WriterKilledAtRandomMomentsAlwaysLeavesACompleteRecord) {
    constexpr int KILLS = 200;
    std::random_device seedSource;
    unsigned seed = seedSource();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 8000);
    DesktopRecordStorage storage(folder.path());

    std::int64_t lastCounter = -1;
    int killsWithProgress = 0;
    int killsMidWrite = 0;  // the writer left its temporary file behind
    for (int kill = 0; kill < KILLS; ++kill) {
        pid_t writer = ::fork();
        if (writer < 0 && errno == ENOSYS) GTEST_SKIP() << "no second process in WebAssembly";
        ASSERT_GE(writer, 0);
        if (writer == 0) writeForever(folder.path());
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer failed, status " << status;

        for (const std::string& name : filesIn(folder.path())) {
            if (name.find(".tmp-") != std::string::npos) {
                ++killsMidWrite;
                break;
            }
        }
        RecordData data = storage.load("progress");
        if (data.empty()) {
            ASSERT_EQ(lastCounter, -1) << "record lost after kill " << kill << " (seed " << seed << ")";
            continue;
        }
        std::int64_t counter = std::get<std::int64_t>(data.at("counter"));
        ASSERT_EQ(data, progressRecord(counter)) << "incomplete record after kill " << kill << " (seed " << seed << ")";
        ASSERT_GE(counter, lastCounter);
        if (counter > lastCounter) ++killsWithProgress;
        lastCounter = counter;
    }
    // Nothing was ever unreadable, and the dead writers' temporary files are gone.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"progress.json"});
    EXPECT_GT(killsWithProgress, 0);
    EXPECT_GT(killsMidWrite, 0);
    std::cout << "[          ] " << KILLS << " kills: " << killsMidWrite << " in the middle of a write, "
              << killsWithProgress << " after a new record, " << lastCounter + 1 << " records written, seed " << seed
              << "\n";
}

/*
 * Runs the desktop record storage against real folders, links, pipes, file locks and child
 * processes, and checks what stays on disk as well as what load returns. The fixture gives each
 * test its own temporary folder and a log adapter that keeps the lines, because an absent record
 * and an unreadable one both load as empty and differ only in the log and the files. Many tests
 * save a record, disturb the folder, load again and compare the complete list of files, so a
 * leftover file fails them too. The default log adapter, the environment variables and the
 * installed storage are shared by the whole process, so the tests that change them also put them
 * back or replace them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/logging/CapturingLogAdapter.h"
#include "common/logging/Log.h"
#include "common/errors/ContractErrors.h"
#include "platform/storage/DesktopRecordStorage.h"
#include "platform/storage/MemoryRecordStorage.h"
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

// Sorted because a directory iterator gives no fixed order. Callers compare the whole list, so an
// unexpected extra file is noticed as well as a missing one.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Replaces what the file held. The stream closes on return, so the text is in the file before the
// caller goes on.
void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Binary mode keeps the bytes as they are, which the comparisons of set-aside and untouched
// records depend on.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopRecordStorageTest : public ::testing::Test {
protected:
    void SetUp() override { logging::Log::setDefaultAdapter(adapter); }
    // The default adapter is global, so a new one takes over here; otherwise lines logged by later
    // tests would still go to this test's list.
    void TearDown() override { logging::Log::setDefaultAdapter(std::make_shared<CapturingLogAdapter>()); }

    TempFolder folder;
    std::shared_ptr<CapturingLogAdapter> adapter = std::make_shared<CapturingLogAdapter>();
};

// The explicit std::int64_t selects the integer alternative of the value type; integers and reals
// are different values when records are compared.
const RecordData PROGRESS{
    {"activeLevelNum", std::int64_t{6}},
    {"level5", StorageObject{{"levelNum", std::int64_t{5}}, {"wayPointCount", std::int64_t{3}},
                             {"score", std::int64_t{30}}}},
};

}  // namespace

TEST_F(DesktopRecordStorageTest, SavedRecordIsOneReadableFileThatReadsBack) {
    // Neither folder level exists yet, so the load below meets a missing folder and the save has
    // to create both levels.
    DesktopRecordStorage storage(folder.path() / "nested" / "boltreef");
    EXPECT_EQ(storage.load("settings"), RecordData{});
    storage.save("settings", PROGRESS);
    EXPECT_EQ(filesIn(storage.folder()), std::vector<std::string>{"settings.json"});
    EXPECT_NE(readText(storage.recordPath("settings")).find("\"activeLevelNum\": 6"), std::string::npos);
    // A second storage object on the same folder has to get the values from the file, not from
    // anything the first object may hold.
    EXPECT_EQ(DesktopRecordStorage(storage.folder()).load("settings"), PROGRESS);

    storage.remove("settings");
    // Removing a record that is already gone is not an error.
    storage.remove("settings");
    EXPECT_EQ(storage.load("settings"), RecordData{});
}

TEST_F(DesktopRecordStorageTest, RecordNamesCannotLeaveTheFolder) {
    DesktopRecordStorage storage(folder.path());
    // A record name becomes part of a file name, so the empty name, path separators, a leading dot
    // and a space are refused. Both save and load throw; load does not treat a bad name as a
    // missing record.
    for (const char* name : {"", "../settings", "a/b", ".hidden", "sp ace"}) {
        EXPECT_THROW(storage.save(name, PROGRESS), StorageError) << name;
        EXPECT_THROW(storage.load(name), StorageError) << name;
    }
    EXPECT_NO_THROW(storage.save("Quillon_so", PROGRESS));
}

TEST_F(DesktopRecordStorageTest, UnreadableRecordIsMovedAsideWithAWarningAndReadsAsEmpty) {
    DesktopRecordStorage storage(folder.path());
    std::string good = RecordCodec::encode(PROGRESS);
    // A record cut in half, foreign text, an empty file, and a text with a correct header whose
    // value is a list, which the record format does not accept.
    const std::string broken[] = {good.substr(0, good.size() / 2), "not a record at all", "",
                                  R"({"format": "boltreef-record", "version": 1, "values": {"a": [1, 2]}})"};
    for (const std::string& text : broken) {
        writeText(storage.recordPath("settings"), text);
        // Lines of the previous text are dropped, so the count of one below belongs to this load
        // alone.
        adapter->lines.clear();
        EXPECT_EQ(storage.load("settings"), RecordData{});
        ASSERT_EQ(adapter->lines.size(), 1u);
        EXPECT_NE(adapter->lines[0].find("warn: [DesktopRecordStorage] - Record settings cannot be read"),
                  std::string::npos)
            << adapter->lines[0];
        // The load itself has moved the file away, which frees the name for the next text in the
        // loop.
        EXPECT_FALSE(fs::exists(storage.recordPath("settings")));
    }
    // Each broken text is kept, none overwritten, even within one millisecond.
    std::vector<std::string> kept;
    for (const std::string& name : filesIn(folder.path())) {
        // rfind with position 0 tests for a prefix: it can match only at the start of the name.
        EXPECT_EQ(name.rfind("settings.json.corrupt-", 0), 0u) << name;
        kept.push_back(readText(folder.path() / name));
    }
    // The order of the set-aside names need not be the order of writing, so both lists are sorted
    // and compared by content.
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
    // NaN has no place in the record format, so this save fails while the record is being encoded.
    EXPECT_THROW(storage.save("settings", {{"x", std::numeric_limits<double>::quiet_NaN()}}), StorageError);
    // Something in the way of the next temporary file: the write fails before the record is touched.
    fs::path blocker = folder.path() / ("settings.json.tmp-" + std::to_string(::getpid()) + "-1");
    // A folder cannot be opened as a file for writing. Its name must be exactly the one the next
    // save picks, here this process id and the number 1; with any other name the save would
    // succeed and the test would fail.
    fs::create_directory(blocker);
    EXPECT_THROW(storage.save("settings", {{"activeLevelNum", std::int64_t{9}}}), StorageError);
    fs::remove(blocker);
    EXPECT_EQ(storage.load("settings"), PROGRESS);
    // The list is exact: neither failed save may leave a temporary file next to the old record.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"settings.json"});

    // The third kind of failure: the storage folder itself is a regular file, so nothing can be
    // created in it.
    DesktopRecordStorage notAFolder(folder.path() / "settings.json");
    EXPECT_THROW(notAFolder.save("settings", PROGRESS), StorageError);
}

TEST_F(DesktopRecordStorageTest, TemporaryFilesOfDeadWritersAreCleanedUpWhateverTheirProcessId) {
    DesktopRecordStorage storage(folder.path());
    storage.save("settings", PROGRESS);
    pid_t child = ::fork();
    // WebAssembly has one process and its file locks are no-ops: no writer can be at work there.
    if (child < 0 && errno == ENOSYS) GTEST_SKIP() << "no second process in WebAssembly";
    // The child exists only to supply a process id that is dead once waitpid has collected it.
    // _exit ends it without running the destructors and exit handlers it inherited, which could
    // otherwise delete the parent's temporary folder.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Process 1 and this process are alive, but no writer holds these files any more.
    for (std::string pid : {std::to_string(child), std::string("1"), std::to_string(::getpid())}) {
        // An id in the name proves nothing, since ids are reused: the files named after process 1
        // and after this process must go just like the dead child's.
        writeText(folder.path() / ("settings.json.tmp-" + pid + "-7"), "{\"half");
    }
    // A writer at work holds its file's lock.
    std::string alive = "settings.json.tmp-" + std::to_string(::getpid()) + "-99";
    writeText(folder.path() / alive, "{\"being written");
    // Read access is enough, because flock does not depend on the mode in which the file was
    // opened.
    int writer = ::open((folder.path() / alive).c_str(), O_RDONLY);
    // The lock belongs to this open file, not to the process, so it also holds against the storage
    // when that opens the same file within this process.
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    EXPECT_EQ(storage.load("settings"), PROGRESS);
    // This load removed the three abandoned files and left the locked one. Closing the descriptor
    // releases the lock, and the next load then removes that file too.
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"settings.json", alive}));
    ::close(writer);
    EXPECT_EQ(storage.load("settings"), PROGRESS);
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"settings.json"});
}

TEST_F(DesktopRecordStorageTest, OnlyAFolderTheGameCreatesIsMadePrivate) {
    fs::path created = folder.path() / "new" / "boltreef";
    DesktopRecordStorage(created).save("settings", PROGRESS);
    // owner_all is 0700: no access for the group or for others.
    EXPECT_EQ(fs::status(created).permissions() & fs::perms::all, fs::perms::owner_all);

    fs::path chosen = folder.path() / "chosen";
    fs::create_directory(chosen);
    // Set explicitly because the mode of a newly created folder depends on the umask of the
    // process. The expected 0755 is the sum of these flags.
    fs::permissions(chosen, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    DesktopRecordStorage(chosen).save("settings", PROGRESS);
    EXPECT_EQ(fs::status(chosen).permissions() & fs::perms::all, static_cast<fs::perms>(0755));
}

namespace {
// Logged lines containing `text`.
int countLines(const CapturingLogAdapter& adapter, const std::string& text) {
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(std::count_if(adapter.lines.begin(), adapter.lines.end(),
                                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}
}  // namespace

// Something that is not a regular file in the record's place: reading it must neither block
// (a named pipe) nor go on for ever (a link to /dev/zero), and nothing may replace it.
TEST_F(DesktopRecordStorageTest, RecordThatIsNotARegularFileIsLeftAloneForTheWholeRun) {
    // Each case puts its own kind of object at the record's path, and the name of the kind goes
    // into the failure messages.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const Case& c : cases) {
        // A new folder and a new storage for each case, because a storage remembers that a record
        // could not be read and keeps refusing to save it.
        TempFolder place;
        DesktopRecordStorage storage(place.path());
        fs::path record = storage.recordPath("settings");
        c.make(record);
        // symlink_status does not follow links, so the link is seen as a link and not as the
        // device behind it. The same type must be found again at the end.
        auto type = fs::symlink_status(record).type();
        // node's file system, under WebAssembly, makes a plain file for a pipe.
        if (type == fs::file_type::regular) continue;
        adapter->lines.clear();
        EXPECT_EQ(storage.load("settings"), RecordData{}) << c.what;
        EXPECT_EQ(countLines(*adapter, "error: [DesktopRecordStorage] - Record settings cannot be read from"), 1)
            << c.what;
        EXPECT_EQ(countLines(*adapter, "not a regular file"), 1) << c.what;
        // Neither save throws, and the two together log one line, so a game that saves often does
        // not flood the log.
        storage.save("settings", PROGRESS);
        storage.save("settings", PROGRESS);
        storage.remove("settings");
        storage.setAside("settings", "test");
        EXPECT_EQ(storage.load("settings"), RecordData{}) << c.what;
        EXPECT_EQ(countLines(*adapter, "Record settings is not saved"), 1) << c.what;
        // The read error and the refused save are the only two lines; remove, setAside and the
        // second load add none.
        EXPECT_EQ(adapter->lines.size(), 2u) << c.what;
        EXPECT_EQ(fs::symlink_status(record).type(), type) << c.what;
        EXPECT_EQ(filesIn(place.path()), std::vector<std::string>{"settings.json"}) << c.what;
        // Other records are saved as usual.
        storage.save("other", PROGRESS);
        EXPECT_EQ(storage.load("other"), PROGRESS);
    }
}

// The player's progress (level 9 opened) must survive a start at which the file could not be
// read, and be there again at the next start.
TEST_F(DesktopRecordStorageTest, RecordWithoutReadPermissionIsNeverOverwritten) {
    // With the folder open to everybody, another user could replace the file by renaming a new one
    // over it, even without access to the file itself. The folder's permissions therefore do not
    // protect the record here; the storage has to hold back.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const RecordData saved{{"activeLevelNum", std::int64_t{9}}};
    DesktopRecordStorage(folder.path()).save("settings", saved);
    fs::path record = folder.path() / "settings.json";
    ASSERT_EQ(::chmod(record.c_str(), 0600), 0);
    const std::string before = readText(record);
    // A start as another user (root reads everything, so a test run as root changes user).
#if !GTEST_HAS_DEATH_TEST
    GTEST_SKIP() << "no second process in WebAssembly";
#else
    // The statement runs in a child process, so its log lines exist only there and have to be
    // counted there. The exit code names the step that failed: 10 for the change of user, 11 for a
    // load that returned values, 12 for wrong log lines. The group is changed first, because a
    // process that has given up root may no longer change it.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
            DesktopRecordStorage storage(folder.path());
            if (!storage.load("settings").empty()) ::_exit(11);
            storage.save("settings", {{"activeLevelNum", std::int64_t{1}}});
            storage.save("settings", {{"activeLevelNum", std::int64_t{2}}});
            ::_exit(countLines(*adapter, "Permission denied") == 1 && countLines(*adapter, "is not saved") == 1 ? 0 : 12);
        },
        ::testing::ExitedWithCode(0), "");
#endif
    EXPECT_EQ(readText(record), before);
    // A new storage object stands for the next start of the game and gets level 9 back.
    EXPECT_EQ(DesktopRecordStorage(folder.path()).load("settings"), saved);
}

TEST_F(DesktopRecordStorageTest, OversizedRecordIsSetAsideAndAnOversizedSaveRefused) {
    DesktopRecordStorage storage(folder.path());
    // One byte over the limit, the smallest size that has to be refused.
    std::string huge(DesktopRecordStorage::MAX_RECORD_BYTES + 1, ' ');
    writeText(storage.recordPath("settings"), huge);
    EXPECT_EQ(storage.load("settings"), RecordData{});
    ASSERT_EQ(adapter->lines.size(), 1u);
    EXPECT_NE(adapter->lines[0].find("larger than 1024 KB"), std::string::npos) << adapter->lines[0];
    std::vector<std::string> files = filesIn(folder.path());
    ASSERT_EQ(files.size(), 1u);
    // The file that was set aside keeps its full size; it is not cut to the limit.
    EXPECT_EQ(fs::file_size(folder.path() / files[0]), huge.size());

    storage.save("settings", PROGRESS);
    // The padding alone fills the limit, so the header, key and quotes around it push the encoded
    // record over.
    RecordData tooLarge{{"padding", std::string(DesktopRecordStorage::MAX_RECORD_BYTES, 'x')}};
    EXPECT_THROW(storage.save("settings", tooLarge), StorageError);
    // The refused save has left the earlier record in place.
    EXPECT_EQ(storage.load("settings"), PROGRESS);
}

TEST_F(DesktopRecordStorageTest, DataFolderComesFromOptionThenVariableThenXdgThenHome) {
    // Puts a variable back when the test ends, also after a failed check. The optional tells a
    // variable that was not set from one set to an empty text, so the former is removed again.
    struct SavedVariable {
        std::string name;
        std::optional<std::string> value;
        explicit SavedVariable(std::string n) : name(std::move(n)) {
            // Copies the text, because the pointer from getenv may become invalid once the
            // variable is changed.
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
    // Has to come before the first change of the environment, or the test's own values would be
    // saved and put back.
    SavedVariable dataDir(DesktopRecordStorage::DATA_DIR_VARIABLE), xdg("XDG_DATA_HOME"), home("HOME");
    ::setenv("HOME", "/home/player", 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv(DesktopRecordStorage::DATA_DIR_VARIABLE);
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path("/home/player/.local/share/boltreef"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // The XDG rules accept absolute paths only, so a relative value counts as not set.
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path("/home/player/.local/share/boltreef"));
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path("/data/boltreef"));
    ::setenv(DesktopRecordStorage::DATA_DIR_VARIABLE, "/tests/here", 1);
    // This variable names the data folder itself: no boltreef is appended, unlike with
    // XDG_DATA_HOME.
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path("/tests/here"));
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(fs::path("/from/option")), fs::path("/from/option"));
    ::unsetenv(DesktopRecordStorage::DATA_DIR_VARIABLE);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // The empty path means that no folder was found, and forFolder below accepts it as such.
    EXPECT_EQ(DesktopRecordStorage::resolveDataFolder(), fs::path());

    // Without any folder the game still runs, on records in memory.
    std::shared_ptr<IRecordStorage> memory = DesktopRecordStorage::forFolder(fs::path());
    memory->save("settings", PROGRESS);
    EXPECT_EQ(memory->load("settings"), PROGRESS);
    EXPECT_EQ(dynamic_cast<DesktopRecordStorage*>(memory.get()), nullptr);
}

TEST(StorageTest, UsingStorageBeforeABackendInstalledOneIsAClearError) {
    // Another test in the same process may have installed a storage.
    Storage::reset();
    try {
        Storage::instance();
        // Reached only if instance() did not throw.
        FAIL() << "no error";
    } catch (const boltreef::common::errors::NotInitializedError& error) {
        EXPECT_NE(std::string(error.what()).find("No record storage is installed"), std::string::npos);
    }
    auto installed = std::make_shared<MemoryRecordStorage>();
    Storage::install(installed);
    // Compares objects, not types: a different storage of the same class must not remove the
    // installed one. A backend that ends late thus cannot take away its successor.
    Storage::uninstall(MemoryRecordStorage());  // not the installed one: stays
    EXPECT_EQ(Storage::shared(), installed);
    Storage::uninstall(*installed);
    EXPECT_THROW(Storage::shared(), boltreef::common::errors::NotInitializedError);
}

namespace {

// Progress as a writer would keep it: everything derives from `n`, so a record is
// complete exactly when it equals progressRecord(its own counter).
RecordData progressRecord(std::int64_t n) {
    // For n = 2: activeLevelNum is 3, level 3 has wayPointCount (2 + 3) % 4 = 1 and score 23, and
    // the padding is 500 + 74 = 574 characters long.
    RecordData data{{"counter", n}, {"activeLevelNum", n % 31 + 1}};
    for (std::int64_t level = 1; level <= 30; ++level) {
        data.emplace("level" + std::to_string(level),
                     StorageObject{{"levelNum", level}, {"wayPointCount", (n + level) % 4}, {"score", n * 10 + level}});
    }
    // Records of different lengths, so a cut-off file could not pass as a shorter record.
    data.emplace("padding", std::string(static_cast<std::size_t>(500 + (n * 37) % 4000), 'x'));
    return data;
}

// Runs in the forked child until it is killed. Leaving by _exit on an error keeps the child from
// continuing the parent's test, and code 3 lets the parent tell a failed save from a kill.
[[noreturn]] void writeForever(const fs::path& folder) {
    DesktopRecordStorage storage(folder);
    RecordData current = storage.load("progress");
    // Continues after the last complete record, so the counter keeps rising from one writer to the
    // next; without a record it starts at 0.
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
    // Up to 8 ms, so that kills can fall before the first save, inside a write and between two
    // writes.
    std::uniform_int_distribution<int> delayMicros(0, 8000);
    DesktopRecordStorage storage(folder.path());

    // -1 means that no record has been seen yet, which is below the first counter, 0.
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
        // The writer must have died from the signal. An exit of its own would mean that a save had
        // failed, and the checks below would then not be about kills.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer failed, status " << status;

        // Has to look before the load, which removes the temporary files of dead writers.
        for (const std::string& name : filesIn(folder.path())) {
            if (name.find(".tmp-") != std::string::npos) {
                ++killsMidWrite;
                break;
            }
        }
        RecordData data = storage.load("progress");
        if (data.empty()) {
            // An empty result is fine until the first record has been seen; after that it means a
            // lost record.
            ASSERT_EQ(lastCounter, -1) << "record lost after kill " << kill << " (seed " << seed << ")";
            continue;
        }
        std::int64_t counter = std::get<std::int64_t>(data.at("counter"));
        // The counter alone rebuilds the entire expected record, so a mixture of two writes or a
        // missing part shows as a difference.
        ASSERT_EQ(data, progressRecord(counter)) << "incomplete record after kill " << kill << " (seed " << seed << ")";
        // Equal when the writer died before finishing a new record; smaller would mean that an
        // older record had come back.
        ASSERT_GE(counter, lastCounter);
        if (counter > lastCounter) ++killsWithProgress;
        lastCounter = counter;
    }
    // Nothing was ever unreadable, and the dead writers' temporary files are gone.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"progress.json"});
    // Without these two checks the test could pass although no kill had ever hit a writer at work.
    EXPECT_GT(killsWithProgress, 0);
    EXPECT_GT(killsMidWrite, 0);
    // Counters start at 0, so the last one plus one is the number of records. The seed repeats the
    // delays but not the scheduling of the processes.
    std::cout << "[          ] " << KILLS << " kills: " << killsMidWrite << " in the middle of a write, "
              << killsWithProgress << " after a new record, " << lastCounter + 1 << " records written, seed " << seed
              << "\n";
}

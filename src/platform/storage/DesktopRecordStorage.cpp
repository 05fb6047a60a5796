#include "platform/storage/DesktopRecordStorage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/logging/Log.h"
#include "platform/storage/MemoryRecordStorage.h"
#include "platform/storage/RecordCodec.h"
#include "platform/storage/StorageError.h"

namespace boltreef::platform::storage {

namespace fs = std::filesystem;

namespace {

constexpr const char* RECORD_SUFFIX = ".json";
constexpr const char* TEMPORARY_MARK = ".tmp-";

std::string errnoText(int error) { return std::strerror(error); }

// Closes a descriptor on every path out of a scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the result (close can report a failed delayed write).
    int close() {
        int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

void writeAll(int fd, const std::string& text, const fs::path& path) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw StorageError("Cannot write " + path.string() + ": " + errnoText(errno));
        }
        written += static_cast<std::size_t>(count);
    }
}

// What reading a record file found.
struct FileContent {
    enum class Kind { MISSING, TEXT, UNREADABLE, TOO_LARGE } kind = Kind::MISSING;
    std::string text;
    std::string problem;  // UNREADABLE: why
};

FileContent unreadable(std::string problem) { return {FileContent::Kind::UNREADABLE, {}, std::move(problem)}; }

// Reads at most `limit` bytes of a regular file. Anything else is refused before it is opened
// (a link to /dev/zero never ends, and opening a device may do something), and opening does
// not block (a named pipe put there meanwhile would wait for a writer for ever).
FileContent readFile(const fs::path& path, std::size_t limit) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return unreadable("it is not a regular file");
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) return {};
        return unreadable("cannot open it: " + errnoText(errno));
    }
    if (::fstat(fd.get(), &info) != 0) return unreadable("cannot examine it: " + errnoText(errno));
    if (!S_ISREG(info.st_mode)) return unreadable("it is not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return {FileContent::Kind::TOO_LARGE, {}, {}};
    FileContent content{FileContent::Kind::TEXT, {}, {}};
    char buffer[16384];
    while (true) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return unreadable("cannot read it: " + errnoText(errno));
        }
        if (count == 0) return content;
        content.text.append(buffer, static_cast<std::size_t>(count));
        // It may grow while being read.
        if (content.text.size() > limit) return {FileContent::Kind::TOO_LARGE, {}, {}};
    }
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True when `path` still names the file open as `fd`.
bool stillNamed(int fd, const fs::path& path) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && sameFile(opened, named);
}

}  // namespace

DesktopRecordStorage::DesktopRecordStorage(fs::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) throw StorageError("The storage folder is not set");
}

fs::path DesktopRecordStorage::resolveDataFolder(const std::optional<fs::path>& commandLineFolder) {
    if (commandLineFolder && !commandLineFolder->empty()) return *commandLineFolder;
    if (const char* dir = std::getenv(DATA_DIR_VARIABLE); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "boltreef";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "boltreef";
    return {};
}

std::shared_ptr<IRecordStorage> DesktopRecordStorage::forFolder(const fs::path& folder) {
    if (folder.empty()) {
        common::logging::Log::warn("No folder for saved games (HOME is not set): progress lasts until the game ends");
        return std::make_shared<MemoryRecordStorage>();
    }
    return std::make_shared<DesktopRecordStorage>(folder);
}

fs::path DesktopRecordStorage::recordPath(const std::string& name) const {
    checkRecordName(name);
    return folder_ / (name + RECORD_SUFFIX);
}

RecordData DesktopRecordStorage::load(const std::string& name) {
    fs::path path = recordPath(name);
    // Its file was unreadable earlier in this run: the game plays on from what it has in memory.
    if (unreadable_.contains(name)) return {};
    removeStaleTemporaries(name);
    FileContent content = readFile(path, MAX_RECORD_BYTES);
    switch (content.kind) {
        case FileContent::Kind::MISSING: return {};
        case FileContent::Kind::UNREADABLE:
            // Not a content problem: the file may be fine tomorrow, so nothing touches it.
            unreadable_.insert(name);
            logger_.error("Record", name, "cannot be read from", path.string() + ":", content.problem + ";",
                          "it is kept as it is and this run starts from defaults");
            return {};
        case FileContent::Kind::TOO_LARGE:
            setAsideUnreadable(name, "larger than " + std::to_string(MAX_RECORD_BYTES / 1024) + " KB");
            return {};
        case FileContent::Kind::TEXT: break;
    }
    try {
        return RecordCodec::decode(content.text);
    } catch (const RecordFormatError& error) {
        setAsideUnreadable(name, error.what());
        return {};
    }
}

bool DesktopRecordStorage::keptUntouched(const std::string& name, const char* action) {
    if (!unreadable_.contains(name)) return false;
    if (skipLogged_.insert(name).second) {
        logger_.warn("Record", name, "is not", std::string(action) + ":", recordPath(name).string(),
                     "could not be read at start and stays as it is for this run");
    }
    return true;
}

void DesktopRecordStorage::save(const std::string& name, const RecordData& data) {
    fs::path path = recordPath(name);
    if (keptUntouched(name, "saved")) return;
    std::string text = RecordCodec::encode(data);
    // It would be set aside as too large when read back.
    if (text.size() > MAX_RECORD_BYTES) {
        throw StorageError("Cannot save " + path.string() + ": the record is larger than " +
                           std::to_string(MAX_RECORD_BYTES / 1024) + " KB");
    }
    ensureFolder();
    fs::path temporary = folder_ / (name + RECORD_SUFFIX + TEMPORARY_MARK + std::to_string(::getpid()) + "-" +
                                    std::to_string(++writeCounter_));
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) throw StorageError("Cannot create " + temporary.string() + ": " + errnoText(errno));
    try {
        // Held until the rename: it tells other processes' clean-up that this file is alive.
        if (::flock(fd.get(), LOCK_EX) != 0) {
            throw StorageError("Cannot lock " + temporary.string() + ": " + errnoText(errno));
        }
        // Another process may have taken it for a dead writer's between its creation and the lock.
        if (!stillNamed(fd.get(), temporary)) {
            throw StorageError("Cannot write " + temporary.string() + ": it was removed by another process");
        }
        writeAll(fd.get(), text, temporary);
        if (::fsync(fd.get()) != 0) throw StorageError("Cannot flush " + temporary.string() + ": " + errnoText(errno));
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            throw StorageError("Cannot replace " + path.string() + ": " + errnoText(errno));
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (fd.close() != 0) throw StorageError("Cannot close " + path.string() + ": " + errnoText(errno));
    syncFolder();
}

void DesktopRecordStorage::remove(const std::string& name) {
    fs::path path = recordPath(name);
    if (keptUntouched(name, "removed")) return;
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return;
        throw StorageError("Cannot remove " + path.string() + ": " + errnoText(errno));
    }
    syncFolder();
}

void DesktopRecordStorage::setAside(const std::string& name, const std::string& reason) {
    if (std::optional<fs::path> copy = moveAside(name, reason)) {
        logger_.warn("Record", name, "is kept as", copy->string(), "(" + reason + ")");
    }
}

void DesktopRecordStorage::setAsideUnreadable(const std::string& name, const std::string& reason) {
    if (std::optional<fs::path> copy = moveAside(name, reason)) {
        logger_.warn("Record", name, "cannot be read (" + reason + "); moved to", copy->string() + ",",
                     "starting from defaults");
    }
}

std::optional<fs::path> DesktopRecordStorage::moveAside(const std::string& name, const std::string& reason) {
    fs::path path = recordPath(name);
    if (unreadable_.contains(name)) return std::nullopt;
    std::string stem = path.filename().string() + ".corrupt-" + setAsideTimestamp();
    fs::path target = folder_ / stem;
    // Never overwrite earlier evidence.
    for (int n = 2; fs::exists(target); ++n) target = folder_ / (stem + "-" + std::to_string(n));
    if (::rename(path.c_str(), target.c_str()) != 0) {
        if (errno == ENOENT) return std::nullopt;
        // Left where it is, it must not be replaced either.
        unreadable_.insert(name);
        logger_.error("Record", name, "cannot be moved aside (" + reason + "):", errnoText(errno) + ";",
                      "it is kept as it is and this run starts from defaults");
        return std::nullopt;
    }
    try {
        syncFolder();
    } catch (const StorageError&) {
        // The rename itself happened; only its durability is in doubt.
    }
    return target;
}

void DesktopRecordStorage::ensureFolder() {
    std::error_code error;
    bool created = fs::create_directories(folder_, error);
    if (error) throw StorageError("Cannot create the storage folder " + folder_.string() + ": " + error.message());
    if (!fs::is_directory(folder_)) throw StorageError("The storage folder is not a folder: " + folder_.string());
    // Progress is private, but a folder the player chose keeps the mode they gave it.
    if (created) ::chmod(folder_.c_str(), 0700);
}

void DesktopRecordStorage::syncFolder() {
    FileDescriptor fd(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
        throw StorageError("Cannot flush the storage folder " + folder_.string() + ": " + errnoText(errno));
    }
}

void DesktopRecordStorage::removeStaleTemporaries(const std::string& name) {
    std::string prefix = name + RECORD_SUFFIX + TEMPORARY_MARK;
    std::error_code error;
    fs::directory_iterator it(folder_, error);
    if (error) return;
    for (const fs::directory_entry& entry : it) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        // A live writer holds the lock; a dead one's was released with its process, whatever
        // its process id has become since (pid 1 in a container is always alive).
        FileDescriptor fd(::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY));
        struct stat info {};
        if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (stillNamed(fd.get(), entry.path())) ::unlink(entry.path().c_str());
    }
}

}  // namespace boltreef::platform::storage

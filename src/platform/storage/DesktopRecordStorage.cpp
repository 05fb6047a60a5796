#include "platform/storage/DesktopRecordStorage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Reads the whole file; nullopt when it does not exist.
std::optional<std::string> readFile(const fs::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw StorageError("Cannot open " + path.string() + ": " + errnoText(errno));
    }
    std::string text;
    char buffer[16384];
    while (true) {
        ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw StorageError("Cannot read " + path.string() + ": " + errnoText(errno));
        }
        if (count == 0) return text;
        text.append(buffer, static_cast<std::size_t>(count));
    }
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

fs::path DesktopRecordStorage::recordPath(const std::string& name) const {
    checkRecordName(name);
    return folder_ / (name + RECORD_SUFFIX);
}

RecordData DesktopRecordStorage::load(const std::string& name) {
    fs::path path = recordPath(name);
    removeStaleTemporaries(name);
    std::optional<std::string> text;
    try {
        text = readFile(path);
    } catch (const StorageError& error) {
        // Not a content problem: keep the file as it is and play without it.
        logger_.error("Record", name, "cannot be read, starting from defaults:", error.what());
        return {};
    }
    if (!text) return {};
    try {
        return RecordCodec::decode(*text);
    } catch (const RecordFormatError& error) {
        setAside(name, error.what());
        return {};
    }
}

void DesktopRecordStorage::save(const std::string& name, const RecordData& data) {
    fs::path path = recordPath(name);
    std::string text = RecordCodec::encode(data);
    ensureFolder();
    fs::path temporary = folder_ / (name + RECORD_SUFFIX + TEMPORARY_MARK + std::to_string(::getpid()) + "-" +
                                    std::to_string(++writeCounter_));
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.get() < 0) throw StorageError("Cannot create " + temporary.string() + ": " + errnoText(errno));
    try {
        writeAll(fd.get(), text, temporary);
        if (::fsync(fd.get()) != 0) throw StorageError("Cannot flush " + temporary.string() + ": " + errnoText(errno));
        if (fd.close() != 0) throw StorageError("Cannot close " + temporary.string() + ": " + errnoText(errno));
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            throw StorageError("Cannot replace " + path.string() + ": " + errnoText(errno));
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    syncFolder();
}

void DesktopRecordStorage::remove(const std::string& name) {
    fs::path path = recordPath(name);
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return;
        throw StorageError("Cannot remove " + path.string() + ": " + errnoText(errno));
    }
    syncFolder();
}

void DesktopRecordStorage::setAside(const std::string& name, const std::string& reason) {
    fs::path path = recordPath(name);
    std::string stem = path.filename().string() + ".corrupt-" + setAsideTimestamp();
    fs::path target = folder_ / stem;
    // Never overwrite earlier evidence.
    for (int n = 2; fs::exists(target); ++n) target = folder_ / (stem + "-" + std::to_string(n));
    if (::rename(path.c_str(), target.c_str()) != 0) {
        if (errno == ENOENT) return;
        logger_.error("Record", name, "cannot be read (" + reason + ") nor moved aside:", errnoText(errno));
        return;
    }
    try {
        syncFolder();
    } catch (const StorageError&) {
        // The rename itself happened; only its durability is in doubt.
    }
    logger_.warn("Record", name, "cannot be read (" + reason + "); moved to", target.string() + ",",
                 "starting from defaults");
}

void DesktopRecordStorage::ensureFolder() {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) throw StorageError("Cannot create the storage folder " + folder_.string() + ": " + error.message());
    if (!fs::is_directory(folder_)) throw StorageError("The storage folder is not a folder: " + folder_.string());
    ::chmod(folder_.c_str(), 0700);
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
        std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) != 0) continue;
        // NAME.json.tmp-<pid>-<counter>: only files of writers that are gone.
        pid_t pid = static_cast<pid_t>(std::atol(file.c_str() + prefix.size()));
        bool writerAlive = pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
        if (!writerAlive) ::unlink(entry.path().c_str());
    }
}

}  // namespace boltreef::platform::storage

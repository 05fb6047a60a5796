#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "common/logging/Logger.h"
#include "platform/storage/IRecordStorage.h"

namespace boltreef::platform::storage {

// Records as files: NAME.json in one folder (RecordCodec gives the text).
// Writes go to a temporary file in the same folder, which is flushed to disk and renamed
// over the old file, and then the folder itself is flushed, so a crash or power loss at any
// moment leaves the old or the new record. A writer holds a lock on its temporary file, so
// one left by a writer that died is told apart from one being written, whatever its name.
//
// Reading never loses a player's file:
// - text that is not a record (or a file over MAX_RECORD_BYTES) is renamed to
//   NAME.json.corrupt-<UTC time> and the record reads as empty;
// - a file that cannot be read at all (no permission, an I/O error, not a regular file such
//   as a named pipe or a link to a device) is left as it is, one error is logged, the record
//   reads as empty, and for the rest of the run nothing replaces or removes it: saves are
//   skipped, with one line in the log.
class DesktopRecordStorage : public IRecordStorage {
public:
    static constexpr const char* DATA_DIR_VARIABLE = "BOLTREEF_DATA_DIR";
    // Records are a few kilobytes; anything this large was not written by the game.
    static constexpr std::size_t MAX_RECORD_BYTES = 1024 * 1024;

    explicit DesktopRecordStorage(std::filesystem::path folder);

    // Where records live, first match wins: `commandLineFolder` (the --data-dir option),
    // $BOLTREEF_DATA_DIR, $XDG_DATA_HOME/boltreef (absolute paths only), ~/.local/share/boltreef.
    // Empty when none can be found (no HOME).
    static std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& commandLineFolder = {});
    // The storage a backend installs for `folder` (resolveDataFolder's answer): files there, or
    // records in process memory, with a warning, when the folder is empty.
    static std::shared_ptr<IRecordStorage> forFolder(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path recordPath(const std::string& name) const;

    RecordData load(const std::string& name) override;
    // Also throws StorageError for a record whose text would exceed MAX_RECORD_BYTES.
    void save(const std::string& name, const RecordData& data) override;
    void remove(const std::string& name) override;
    void setAside(const std::string& name, const std::string& reason) override;

private:
    // A record whose file could not be read this run: true when the caller must leave it alone
    // (and the skipped `action` is logged, once per record).
    bool keptUntouched(const std::string& name, const char* action);
    // Renames the file to NAME.json.corrupt-<UTC time>; the new path, or none when there was no
    // file or it could not be moved (then it is kept untouched like an unreadable one).
    std::optional<std::filesystem::path> moveAside(const std::string& name, const std::string& reason);
    void setAsideUnreadable(const std::string& name, const std::string& reason);
    void ensureFolder();
    void syncFolder();
    // Temporary files of writers that died mid-write; the record itself is intact.
    void removeStaleTemporaries(const std::string& name);

    std::filesystem::path folder_;
    std::uint64_t writeCounter_ = 0;
    std::set<std::string> unreadable_;  // records left untouched for this run
    std::set<std::string> skipLogged_;  // ... whose skipped save has been logged
    common::logging::Logger logger_{
        common::logging::LogSender::ofClass("boltreef::platform::storage::DesktopRecordStorage")};
};

}  // namespace boltreef::platform::storage

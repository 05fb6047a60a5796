#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "common/logging/Logger.h"
#include "platform/storage/IRecordStorage.h"

namespace boltreef::platform::storage {

// Records as files: NAME.json in one folder (RecordCodec gives the text).
// Writes go to a temporary file in the same folder, which is flushed to disk and renamed
// over the old file, and then the folder itself is flushed, so a crash or power loss at any
// moment leaves the old or the new record. A file that cannot be read is renamed to
// NAME.json.corrupt-<UTC time> and the record reads as empty.
class DesktopRecordStorage : public IRecordStorage {
public:
    static constexpr const char* DATA_DIR_VARIABLE = "BOLTREEF_DATA_DIR";

    explicit DesktopRecordStorage(std::filesystem::path folder);

    // Where records live, first match wins: `commandLineFolder` (the --data-dir option),
    // $BOLTREEF_DATA_DIR, $XDG_DATA_HOME/boltreef (absolute paths only), ~/.local/share/boltreef.
    // Empty when none can be found (no HOME).
    static std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& commandLineFolder = {});

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path recordPath(const std::string& name) const;

    RecordData load(const std::string& name) override;
    void save(const std::string& name, const RecordData& data) override;
    void remove(const std::string& name) override;
    void setAside(const std::string& name, const std::string& reason) override;

private:
    void ensureFolder();
    void syncFolder();
    // Temporary files of writers that died mid-write; the record itself is intact.
    void removeStaleTemporaries(const std::string& name);

    std::filesystem::path folder_;
    std::uint64_t writeCounter_ = 0;
    common::logging::Logger logger_{
        common::logging::LogSender::ofClass("boltreef::platform::storage::DesktopRecordStorage")};
};

}  // namespace boltreef::platform::storage

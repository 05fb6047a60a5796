#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/storage/IRecordStorage.h"

namespace boltreef::platform::storage {

// The program's record storage. Start-up installs the backend (on the desktop:
// Storage::installDesktop(the --data-dir option)); until then the first use installs the
// desktop one from the environment.
class Storage {
public:
    static IRecordStorage& instance();
    // The same backend, for objects that keep it.
    static std::shared_ptr<IRecordStorage> shared();
    static void install(std::shared_ptr<IRecordStorage> storage);
    // Files under DesktopRecordStorage::resolveDataFolder(commandLineFolder); process memory
    // (with a warning) when no folder can be found.
    static void installDesktop(const std::optional<std::filesystem::path>& commandLineFolder = {});
    // Drops the installed backend (tests).
    static void reset();
};

}  // namespace boltreef::platform::storage

#include "platform/storage/Storage.h"

#include "common/errors/ContractErrors.h"
#include "common/logging/Log.h"
#include "platform/storage/DesktopRecordStorage.h"
#include "platform/storage/MemoryRecordStorage.h"

namespace boltreef::platform::storage {

namespace {
std::shared_ptr<IRecordStorage>& installed() {
    static std::shared_ptr<IRecordStorage> storage;
    return storage;
}
}  // namespace

IRecordStorage& Storage::instance() { return *shared(); }

std::shared_ptr<IRecordStorage> Storage::shared() {
    if (!installed()) installDesktop();
    return installed();
}

void Storage::install(std::shared_ptr<IRecordStorage> storage) {
    if (!storage) throw common::errors::NullPointerError("storage cannot be null.");
    installed() = std::move(storage);
}

void Storage::installDesktop(const std::optional<std::filesystem::path>& commandLineFolder) {
    std::filesystem::path folder = DesktopRecordStorage::resolveDataFolder(commandLineFolder);
    if (folder.empty()) {
        common::logging::Log::warn("No folder for saved games (HOME is not set): progress lasts until the game ends");
        installed() = std::make_shared<MemoryRecordStorage>();
        return;
    }
    installed() = std::make_shared<DesktopRecordStorage>(folder);
}

void Storage::reset() { installed().reset(); }

}  // namespace boltreef::platform::storage

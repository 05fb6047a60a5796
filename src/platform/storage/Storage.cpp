/*
 * Holds the one installed storage in a shared pointer that the functions here read, replace or
 * clear.
 */
#include "platform/storage/Storage.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::platform::storage {

namespace {
std::shared_ptr<IRecordStorage>& installed() {
    static std::shared_ptr<IRecordStorage> storage;
    return storage;
}
}  // namespace

// The reference does not keep the storage alive: it ends with the last owner, so long-lived users
// should hold shared() instead.
IRecordStorage& Storage::instance() { return *shared(); }

std::shared_ptr<IRecordStorage> Storage::shared() {
    if (!installed()) {
        throw common::errors::NotInitializedError(
            "No record storage is installed: the backend installs one at start-up (tests: Storage::install)");
    }
    return installed();
}

void Storage::install(std::shared_ptr<IRecordStorage> storage) {
    if (!storage) throw common::errors::NullPointerError("storage cannot be null.");
    installed() = std::move(storage);
}

void Storage::uninstall(const IRecordStorage& storage) {
    // Compared by address, so a backend that ends late leaves its successor installed.
    if (installed().get() == &storage) installed().reset();
}

void Storage::reset() { installed().reset(); }

}  // namespace boltreef::platform::storage

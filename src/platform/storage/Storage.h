#pragma once
#include <memory>

#include "platform/storage/IRecordStorage.h"

namespace boltreef::platform::storage {

// The program's record storage. Which one it is belongs to the backend, which installs it at
// start-up (files on the desktop and headless backends, the browser's storage on the web);
// tests install their own. Using it before anything is installed is a NotInitializedError.
class Storage {
public:
    static IRecordStorage& instance();
    // The same backend, for objects that keep it.
    static std::shared_ptr<IRecordStorage> shared();
    static void install(std::shared_ptr<IRecordStorage> storage);
    // Drops `storage` if it is the one installed (a backend that ends); anything else stays.
    static void uninstall(const IRecordStorage& storage);
    // Drops the installed backend (tests).
    static void reset();
};

}  // namespace boltreef::platform::storage

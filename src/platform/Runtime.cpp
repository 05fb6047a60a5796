/*
 * Holds the process-wide pointer to the installed runtime without owning it; instance() throws
 * while it is null, so code that may run without a runtime must ask isInstalled() first.
 */
#include "platform/Runtime.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::platform {

namespace {
Runtime* installed = nullptr;
}

Runtime& Runtime::instance() {
    if (installed == nullptr) throw common::errors::NotInitializedError("Platform runtime is not installed");
    return *installed;
}

bool Runtime::isInstalled() { return installed != nullptr; }

Runtime* Runtime::exchangeInstalled(Runtime* runtime) {
    Runtime* previous = installed;
    installed = runtime;
    return previous;
}

}  // namespace boltreef::platform

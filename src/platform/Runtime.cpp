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

RuntimeInstallation::RuntimeInstallation(Runtime& runtime) : previous_(installed) { installed = &runtime; }
RuntimeInstallation::~RuntimeInstallation() { installed = previous_; }

void ManualRuntime::stepFrame() {
    clock_.advance(1000.0 / runtime_.frameRate());
    runtime_.fireDueTimers();
    runtime_.frames().dispatchFrame();
}

void ManualRuntime::advanceTime(double milliseconds) {
    clock_.advance(milliseconds);
    runtime_.fireDueTimers();
}

}  // namespace boltreef::platform

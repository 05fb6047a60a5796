#pragma once
#include "platform/Runtime.h"

namespace boltreef::platform {

// Installs a runtime for as long as it lives (backends' main, test fixtures).
class RuntimeInstallation {
public:
    explicit RuntimeInstallation(Runtime& runtime);
    ~RuntimeInstallation();
    RuntimeInstallation(const RuntimeInstallation&) = delete;
    RuntimeInstallation& operator=(const RuntimeInstallation&) = delete;

private:
    Runtime* previous_;
};

}  // namespace boltreef::platform

/*
 * Swaps a runtime in and restores the previous one on destruction, so nested installations must
 * end in reverse order.
 */
#include "platform/RuntimeInstallation.h"

namespace boltreef::platform {

RuntimeInstallation::RuntimeInstallation(Runtime& runtime) : previous_(Runtime::exchangeInstalled(&runtime)) {}
RuntimeInstallation::~RuntimeInstallation() { Runtime::exchangeInstalled(previous_); }

}  // namespace boltreef::platform

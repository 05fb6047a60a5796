#pragma once
#include <exception>

#include "common/logging/Logger.h"

namespace boltreef::platform {

// An error thrown by game code ends the callback it came from, not the program: backends run
// every event and tick through this, which logs the error, so the next one runs as usual.
template <class F>
bool guardedCall(common::logging::Logger& logger, F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        logger.error("Uncaught error:", error.what());
        return false;
    }
}

}  // namespace boltreef::platform

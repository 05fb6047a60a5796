/*
 * Defines the four shared levels and finds them by exact name.
 */
#include "common/logging/LogLevel.h"

#include "common/errors/ContractErrors.h"

namespace boltreef::common::logging {

// A higher order is more severe: a logger set to WARN (2) passes ERROR (3) and drops INFO (1).
const LogLevel LogLevel::DEBUG{"debug", 0};
const LogLevel LogLevel::INFO{"info", 1};
const LogLevel LogLevel::WARN{"warn", 2};
const LogLevel LogLevel::ERROR{"error", 3};

const LogLevel& LogLevel::getLevel(std::string_view name) {
    for (const LogLevel* level : {&DEBUG, &INFO, &WARN, &ERROR}) {
        if (level->name_ == name) return *level;
    }
    throw errors::ItemNotFoundError();
}

std::string LogLevel::toString() const { return "LogLevel[" + std::string(name_) + "]"; }

}  // namespace boltreef::common::logging

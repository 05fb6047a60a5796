#pragma once
#include <map>
#include <string>

#include "common/logging/LogLevel.h"

namespace boltreef::common::logging {

// Levels by logger-name prefix; "root" is the fallback entry.
class LoggerConfig {
public:
    static constexpr const char* ROOT = "root";

    // Longest configured prefix of `name`, else "root", else the default level.
    static const LogLevel& getLevel(const std::string& name);
    // Drops every key that begins with `name`, then stores `name`.
    static void setLevel(const std::string& name, const LogLevel& level);
    static void clear();

private:
    static std::map<std::string, const LogLevel*>& entries();
};

}  // namespace boltreef::common::logging

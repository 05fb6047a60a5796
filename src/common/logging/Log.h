#pragma once
#include <memory>
#include <string>
#include <vector>
#include <map>

#include "common/logging/ILogAdapter.h"
#include "common/logging/ILogFormatter.h"
#include "common/logging/Logger.h"

namespace boltreef::common::logging {

// Module-wide logging settings, the registry of live loggers, and the
// module-level calls that go to the default logger.
class Log {
public:
    static const LogLevel& defaultLevel();
    static void setDefaultLevel(const LogLevel& level);

    static ILogAdapter& defaultAdapter();
    // Error "logAdapter cannot be null." for nullptr.
    static void setDefaultAdapter(std::shared_ptr<ILogAdapter> adapter);

    static ILogFormatter& defaultFormatter();
    static void setDefaultFormatter(std::shared_ptr<ILogFormatter> formatter);

    static Logger& defaultLogger();

    // `target` is a class's qualified name or a text; "::" is read as ".".
    // Narrower settings under it are dropped, and live loggers under it change.
    static void setLevel(const std::string& target, const LogLevel& level);
    // Keys are targets, values level names (ItemNotFoundError for an unknown name).
    static void setProperties(const std::map<std::string, std::string>& properties);

    template <class... Args> static void debug(const Args&... args) { defaultLogger().debug(args...); }
    template <class... Args> static void info(const Args&... args) { defaultLogger().info(args...); }
    template <class... Args> static void warn(const Args&... args) { defaultLogger().warn(args...); }
    template <class... Args> static void error(const Args&... args) { defaultLogger().error(args...); }

private:
    friend class Logger;
    static std::vector<Logger*>& liveLoggers();
};

}  // namespace boltreef::common::logging

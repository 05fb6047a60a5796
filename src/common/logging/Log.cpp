/*
 * Keeps the process-wide logging defaults and pushes level changes to loggers that already exist.
 * The default adapter and formatter are created on first use unless one was set before.
 */
#include "common/logging/Log.h"

#include "common/errors/ContractErrors.h"
#include "common/logging/LoggerConfig.h"
#include "common/logging/PatternFormatter.h"
#include "common/logging/TraceLogAdapter.h"

namespace boltreef::common::logging {

namespace {
const LogLevel* currentDefaultLevel = &LogLevel::DEBUG;
std::shared_ptr<ILogAdapter>& adapterSlot() {
    static std::shared_ptr<ILogAdapter> adapter;
    return adapter;
}
std::shared_ptr<ILogFormatter>& formatterSlot() {
    static std::shared_ptr<ILogFormatter> formatter;
    return formatter;
}
}  // namespace

// Each Logger constructor calls this before it finishes, so the vector is built before any static
// logger is complete and destroyed after it.
std::vector<Logger*>& Log::liveLoggers() {
    static std::vector<Logger*> loggers;
    return loggers;
}

const LogLevel& Log::defaultLevel() { return *currentDefaultLevel; }
// Keeps the address, not a copy, so the level must outlive its use here.
void Log::setDefaultLevel(const LogLevel& level) { currentDefaultLevel = &level; }

ILogAdapter& Log::defaultAdapter() {
    if (!adapterSlot()) adapterSlot() = std::make_shared<TraceLogAdapter>();
    return *adapterSlot();
}

void Log::setDefaultAdapter(std::shared_ptr<ILogAdapter> adapter) {
    if (!adapter) throw errors::GameError("logAdapter cannot be null.");
    adapterSlot() = std::move(adapter);
}

ILogFormatter& Log::defaultFormatter() {
    if (!formatterSlot()) formatterSlot() = std::make_shared<PatternFormatter>();
    return *formatterSlot();
}

// A null formatter is accepted: the next defaultFormatter() call then creates a PatternFormatter.
void Log::setDefaultFormatter(std::shared_ptr<ILogFormatter> formatter) { formatterSlot() = std::move(formatter); }

Logger& Log::defaultLogger() {
    static Logger logger("Logger");
    return logger;
}

void Log::setLevel(const std::string& target, const LogLevel& level) {
    std::string name = dottedName(target);
    // Stored as well as pushed to live loggers, because a Logger reads its level from LoggerConfig
    // when constructed.
    LoggerConfig::setLevel(name, level);
    for (Logger* logger : liveLoggers()) {
        if (logger->name().starts_with(name)) logger->setLevel(level);
    }
}

void Log::setProperties(const std::map<std::string, std::string>& properties) {
    // The map iterates in sorted order, so "a" is applied before "a.b" and the narrower level
    // survives.
    for (const auto& [target, levelName] : properties) setLevel(target, LogLevel::getLevel(levelName));
}

}  // namespace boltreef::common::logging

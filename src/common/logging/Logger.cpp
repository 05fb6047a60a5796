/*
 * Registers each logger for its lifetime and sends its messages through a formatter to an adapter.
 */
#include "common/logging/Logger.h"

#include <algorithm>

#include "common/logging/Log.h"
#include "common/logging/LoggerConfig.h"

namespace boltreef::common::logging {

// sender_ is declared before level_, so its name is ready for the lookup.
Logger::Logger(LogSender sender) : sender_(std::move(sender)), level_(&LoggerConfig::getLevel(sender_.name())) {
    Log::liveLoggers().push_back(this);
}

Logger::~Logger() {
    auto& live = Log::liveLoggers();
    // Without this, Log::setLevel would write through a dangling pointer.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Logger::emit(const LogLevel& level, const std::string& message) {
    ILogFormatter& formatter = formatter_ != nullptr ? *formatter_ : Log::defaultFormatter();
    ILogAdapter& adapter = adapter_ != nullptr ? *adapter_ : Log::defaultAdapter();
    adapter.print(sender_, level, formatter.format(sender_, level, message));
}

}  // namespace boltreef::common::logging

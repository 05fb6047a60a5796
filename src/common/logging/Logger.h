#pragma once
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/logging/LogLevel.h"
#include "common/logging/LogSender.h"

namespace boltreef::common::logging {

class ILogAdapter;
class ILogFormatter;

namespace detail {
template <class T>
concept HasToString = requires(const T& value) {
    { value.toString() } -> std::convertible_to<std::string>;
};

template <class T>
void appendValue(std::ostringstream& out, const T& value) {
    if constexpr (HasToString<T>) {
        out << value.toString();
    } else if constexpr (std::is_same_v<T, bool>) {
        out << (value ? "true" : "false");
    } else {
        out << value;
    }
}
}  // namespace detail

// Per-class logger: filters by level, formats a line and hands it to an adapter.
// Live loggers are registered so that level changes reach them (Log::setLevel).
class Logger {
public:
    explicit Logger(LogSender sender);
    // A text sender: `Logger("Logger")`.
    explicit Logger(std::string_view text) : Logger(LogSender::ofText(text)) {}
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    const std::string& name() const { return sender_.name(); }
    const LogSender& sender() const { return sender_; }
    const LogLevel& level() const { return *level_; }
    void setLevel(const LogLevel& level) { level_ = &level; }
    // Optional per-logger adapter and formatter; nullptr falls back to the defaults.
    void setAdapter(ILogAdapter* adapter) { adapter_ = adapter; }
    void setFormatter(ILogFormatter* formatter) { formatter_ = formatter; }

    bool isEnabled(const LogLevel& level) const { return level_->order() <= level.order(); }

    template <class... Args> void debug(const Args&... args) { log(LogLevel::DEBUG, args...); }
    template <class... Args> void info(const Args&... args) { log(LogLevel::INFO, args...); }
    template <class... Args> void warn(const Args&... args) { log(LogLevel::WARN, args...); }
    template <class... Args> void error(const Args&... args) { log(LogLevel::ERROR, args...); }

    // Values joined by single spaces, written when `level` passes the filter.
    template <class... Args>
    void log(const LogLevel& level, const Args&... args) {
        if (!isEnabled(level)) return;
        std::ostringstream out;
        bool first = true;
        ((out << (first ? "" : " "), detail::appendValue(out, args), first = false), ...);
        emit(level, out.str());
    }

private:
    void emit(const LogLevel& level, const std::string& message);

    LogSender sender_;
    const LogLevel* level_;
    ILogAdapter* adapter_ = nullptr;
    ILogFormatter* formatter_ = nullptr;
};

}  // namespace boltreef::common::logging

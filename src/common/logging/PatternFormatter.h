/*
 * Holds a line pattern and renders log messages through it; a pattern set later takes effect from
 * the next format call.
 */
#pragma once
#include <string>

#include "common/logging/ILogFormatter.h"

namespace boltreef::common::logging {

// Replaces the first "{level}", "{sender}" and "{message}" of its pattern.
class PatternFormatter : public ILogFormatter {
public:
    // A level named INFO, sender "Game" and message "ready" give " INFO: [Game] - ready".
    static constexpr const char* DEFAULT_PATTERN = "{level}: [{sender}] - {message}";

    explicit PatternFormatter(std::string pattern = DEFAULT_PATTERN) : pattern_(std::move(pattern)) {}

    const std::string& pattern() const { return pattern_; }
    void setPattern(std::string pattern) { pattern_ = std::move(pattern); }

    std::string format(const LogSender& sender, const LogLevel& level, const std::string& message) override;

private:
    std::string pattern_;
};

}  // namespace boltreef::common::logging

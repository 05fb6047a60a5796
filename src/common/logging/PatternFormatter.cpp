/*
 * Builds a log line by filling a copy of the pattern, so the stored pattern serves every later
 * call.
 */
#include "common/logging/PatternFormatter.h"

namespace boltreef::common::logging {

namespace {
void replaceFirst(std::string& text, std::string_view placeholder, const std::string& value) {
    std::size_t at = text.find(placeholder);
    // A placeholder missing from the pattern is skipped without error.
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}
}  // namespace

std::string PatternFormatter::format(const LogSender& sender, const LogLevel& level, const std::string& message) {
    // Pad four-letter names so the level field is always five characters wide.
    std::string levelText;
    if (level.name().size() == 4) levelText += ' ';
    levelText.append(level.name());
    std::string line = pattern_;
    replaceFirst(line, "{level}", levelText);
    replaceFirst(line, "{sender}", sender.displayName());
    // The message goes in last, so placeholder text inside it stays as written.
    replaceFirst(line, "{message}", message);
    return line;
}

}  // namespace boltreef::common::logging

/*
 * Checks record names and builds the UTC time stamp for set-aside records.
 */
#include "platform/storage/IRecordStorage.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/storage/StorageError.h"

namespace boltreef::platform::storage {

void checkRecordName(const std::string& name) {
    // An empty name stops here at the first test, so front() is never called on an empty string.
    bool valid = !name.empty() && name.size() <= 64 && name.front() != '.';
    for (char c : name) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
        valid = valid && allowed;
    }
    if (!valid) throw StorageError("Invalid storage record name: \"" + name + "\"");
}

std::string setAsideTimestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    char withMillis[48];
    // strftime has no field for milliseconds, so they are appended here; the zero padding turns 7
    // into .007Z, which keeps stamps equally long and in time order when sorted as text.
    std::snprintf(withMillis, sizeof withMillis, "%s.%03dZ", text, static_cast<int>(millis));
    return withMillis;
}

}  // namespace boltreef::platform::storage

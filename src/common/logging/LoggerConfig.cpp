/*
 * Resolves a logger's level from one process-wide table of name prefixes, built on first use.
 * Setting a level also drops the longer entries beneath it, so the newest setting governs that
 * whole branch.
 */
#include "common/logging/LoggerConfig.h"

#include "common/logging/Log.h"

namespace boltreef::common::logging {

std::map<std::string, const LogLevel*>& LoggerConfig::entries() {
    static std::map<std::string, const LogLevel*> map;
    return map;
}

const LogLevel& LoggerConfig::getLevel(const std::string& name) {
    const LogLevel* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, level] : entries()) {
        // The null test lets an empty prefix, whose size never exceeds zero, still be chosen.
        if (prefix != ROOT && name.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = level;
            bestLength = prefix.size();
        }
    }
    if (best != nullptr) return *best;
    auto root = entries().find(ROOT);
    if (root != entries().end()) return *root->second;
    return Log::defaultLevel();
}

void LoggerConfig::setLevel(const std::string& name, const LogLevel& level) {
    auto& map = entries();
    for (auto it = map.begin(); it != map.end();) {
        it = it->first.starts_with(name) ? map.erase(it) : std::next(it);
    }
    // Only the address is kept, so the level object must outlive its entry.
    map[name] = &level;
}

void LoggerConfig::clear() { entries().clear(); }

}  // namespace boltreef::common::logging

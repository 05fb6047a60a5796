/*
 * Builds names from a prefix and a running number kept per prefix, so "#" yields "#1", then "#2".
 */
#include "engine/core/NameManager.h"

#include <charconv>

namespace boltreef::engine::core {

std::string NameManager::getUniqueName(std::string_view prefix) {
    std::string name;
    assignUniqueName(name, prefix);
    return name;
}

void NameManager::prepareCounter(std::string_view prefix) {
    if (counters_.find(prefix) == counters_.end()) counters_.emplace(std::string(prefix), 0);
}

void NameManager::assignUniqueName(std::string& name, std::string_view prefix) {
    auto it = counters_.find(prefix);
    if (it == counters_.end()) it = counters_.emplace(std::string(prefix), 0).first;
    // Room enough for a 32-bit int, which takes at most 11 characters with its sign.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, ++it->second);
    name.assign(prefix).append(digits, written.ptr);
}

}  // namespace boltreef::engine::core

#include "engine/core/NameManager.h"

namespace boltreef::engine::core {

std::string NameManager::getUniqueName(std::string_view prefix) {
    auto it = counters_.find(prefix);
    if (it == counters_.end()) it = counters_.emplace(std::string(prefix), 0).first;
    const std::string number = std::to_string(++it->second);
    std::string name;
    name.reserve(prefix.size() + number.size());  // one allocation at most, for the name itself
    name.append(prefix).append(number);
    return name;
}

}  // namespace boltreef::engine::core

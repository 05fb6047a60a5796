#include "engine/core/NameManager.h"

namespace boltreef::engine::core {

std::string NameManager::getUniqueName(std::string_view prefix) {
    auto it = counters_.find(prefix);
    if (it == counters_.end()) it = counters_.emplace(std::string(prefix), 0).first;
    return std::string(prefix) + std::to_string(++it->second);
}

}  // namespace boltreef::engine::core

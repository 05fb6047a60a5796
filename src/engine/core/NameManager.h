#pragma once
#include <map>
#include <string>
#include <string_view>

namespace boltreef::engine::core {

// Per-engine counters that make generated names unique: PhysicsBody1, PhysicsBody2, ...
class NameManager {
public:
    std::string getUniqueName(std::string_view prefix = "#");

private:
    std::map<std::string, int, std::less<>> counters_;
};

}  // namespace boltreef::engine::core

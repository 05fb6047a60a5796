#pragma once
#include <map>
#include <string>
#include <string_view>

namespace boltreef::engine::core {

// Per-engine counters that make generated names unique: PhysicsBody1, PhysicsBody2, ...
class NameManager {
public:
    std::string getUniqueName(std::string_view prefix = "#");
    // The same name written into `name`, in the room it has.
    void assignUniqueName(std::string& name, std::string_view prefix = "#");
    // Makes the counter of `prefix` now, without taking a number: elements made ahead and named
    // in play then allocate nothing for their name.
    void prepareCounter(std::string_view prefix);

private:
    std::map<std::string, int, std::less<>> counters_;
};

}  // namespace boltreef::engine::core

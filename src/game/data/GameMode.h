#pragma once
#include <array>
#include <string>
#include <string_view>

namespace boltreef::game::data {

// Whether the running level is one of the game's sequence. A closed set: the three values
// below are the only ones (the constructor is private), compared by identity.
class GameMode {
public:
    static const GameMode OUR_LEVEL;     // "our"
    static const GameMode USER_LEVEL;    // "user"
    static const GameMode EDITOR_LEVEL;  // "editor"

    static const std::array<const GameMode*, 3>& values();
    // ItemNotFoundError for a name that is none of the three.
    static const GameMode& fromName(std::string_view name);

    const std::string& name() const { return name_; }
    std::string toString() const { return name_; }

    GameMode(const GameMode&) = delete;
    GameMode& operator=(const GameMode&) = delete;
    bool operator==(const GameMode& other) const { return this == &other; }

private:
    explicit GameMode(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace boltreef::game::data

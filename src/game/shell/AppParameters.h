#pragma once
#include <map>
#include <string>

namespace boltreef::game::shell {

// The parameters of the page the game runs in (its address's query part).
class AppParameters {
public:
    static constexpr const char* WALK_KEY = "vessik_walk";
    static constexpr const char* USER_LEVEL_KEY = "vessik_level";

    AppParameters() = default;
    explicit AppParameters(std::map<std::string, std::string> values) : values_(std::move(values)) {}
    // The query of `pageAddress`; an empty map when there is none or it cannot be read.
    static AppParameters fromPageAddress(const std::string& pageAddress);

    bool hasWalkLevelNum() const { return values_.contains(WALK_KEY); }
    // The value read as a whole number; 0 when it is not one.
    int walkLevelNum() const;
    bool hasUserLevel() const { return values_.contains(USER_LEVEL_KEY); }
    std::string userLevelId() const;

    const std::map<std::string, std::string>& values() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace boltreef::game::shell

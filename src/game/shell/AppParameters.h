#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/utils/URLUtil.h"

namespace boltreef::game::shell {

// The parameters of the page the game runs in (its address's query part).
class AppParameters {
public:
    static constexpr const char* WALK_KEY = "vessik_walk";
    static constexpr const char* USER_LEVEL_KEY = "vessik_level";

    using Pair = platform::utils::URLUtil::QueryPair;

    AppParameters() = default;
    explicit AppParameters(std::map<std::string, std::string> values);
    // The query of `pageAddress`; none when there is none or it cannot be read.
    static AppParameters fromPageAddress(const std::string& pageAddress);

    bool hasWalkLevelNum() const { return values_.contains(WALK_KEY); }
    // The value read as a whole number; 0 when it is not one.
    int walkLevelNum() const;
    bool hasUserLevel() const { return values_.contains(USER_LEVEL_KEY); }
    std::string userLevelId() const;

    // Key to value, a repeated key with its last value; keys without a value are left out.
    const std::map<std::string, std::string>& values() const { return values_; }
    // Everything the query held, in order, repeats and keys without a value included.
    const std::vector<Pair>& pairs() const { return pairs_; }

private:
    std::map<std::string, std::string> values_;
    std::vector<Pair> pairs_;
};

}  // namespace boltreef::game::shell

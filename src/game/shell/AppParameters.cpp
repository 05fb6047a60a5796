/*
 * Splits a page address into a map for lookup by key and an ordered list of pairs; the level
 * getters read the map alone.
 */
#include "game/shell/AppParameters.h"

#include <exception>

#include "common/utils/NumberReader.h"
#include "platform/utils/URLUtil.h"

namespace boltreef::game::shell {

AppParameters::AppParameters(std::map<std::string, std::string> values) : values_(std::move(values)) {
    // Pairs built from a map come out in key order, without repeats.
    for (const auto& [key, value] : values_) pairs_.push_back({key, value});
}

AppParameters AppParameters::fromPageAddress(const std::string& pageAddress) {
    // A throw from either parse yields a new empty object, so the caller doesn't get a map without
    // its pairs.
    try {
        AppParameters params;
        params.values_ = platform::utils::URLUtil::getParameters(pageAddress);
        params.pairs_ = platform::utils::URLUtil::getQueryPairs(pageAddress);
        return params;
    } catch (const std::exception&) {
        return AppParameters();
    }
}

int AppParameters::walkLevelNum() const {
    auto it = values_.find(WALK_KEY);
    if (it == values_.end()) return 0;
    return common::utils::NumberReader::readInt(it->second).value_or(0);
}

std::string AppParameters::userLevelId() const {
    auto it = values_.find(USER_LEVEL_KEY);
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace boltreef::game::shell

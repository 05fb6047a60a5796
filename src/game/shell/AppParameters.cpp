#include "game/shell/AppParameters.h"

#include <exception>

#include "common/utils/NumberReader.h"
#include "platform/utils/URLUtil.h"

namespace boltreef::game::shell {

AppParameters AppParameters::fromPageAddress(const std::string& pageAddress) {
    try {
        return AppParameters(platform::utils::URLUtil::getParameters(pageAddress));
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

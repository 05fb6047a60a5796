/*
 * Accepts every host when the suffix is "*", and otherwise leaves the decision to URLUtil's suffix
 * rule.
 */
#include "game/data/DomainConfig.h"

#include "platform/utils/URLUtil.h"

namespace boltreef::game::data {

bool DomainConfig::matches(std::string_view hostName) const {
    return suffix == "*" || platform::utils::URLUtil::hostMatchesSuffix(hostName, suffix);
}

}  // namespace boltreef::game::data

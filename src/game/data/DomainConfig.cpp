#include "game/data/DomainConfig.h"

#include <cctype>

namespace boltreef::game::data {

bool DomainConfig::matches(std::string_view hostName) const {
    if (suffix == "*") return true;
    if (suffix.size() > hostName.size()) return false;
    std::string_view ending = hostName.substr(hostName.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(ending[i])) != std::tolower(static_cast<unsigned char>(suffix[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace boltreef::game::data

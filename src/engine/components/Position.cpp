/*
 * Formats a position as text, running x and y separately through the shared number formatter.
 */
#include "engine/components/Position.h"

#include "common/utils/StringUtil.h"

namespace boltreef::engine::components {

using common::utils::StringUtil;

std::string Position::toString() const {
    return "Position[" + StringUtil::numberToString(x) + ", " + StringUtil::numberToString(y) + "]";
}

}  // namespace boltreef::engine::components

/*
 * Formats a size as text, with width first and both numbers through the shared formatter.
 */
#include "engine/components/Size.h"

#include "common/utils/StringUtil.h"

namespace boltreef::engine::components {

using common::utils::StringUtil;

std::string Size::toString() const {
    return "Size[" + StringUtil::numberToString(width) + ", " + StringUtil::numberToString(height) + "]";
}

}  // namespace boltreef::engine::components

/*
 * Finds, for each axis on its own, where the near edge of an object's bounds in its parent should
 * go, then moves the object by the difference between that edge and the present one.
 */
#include "platform/utils/AlignUtil.h"

#include <string>

#include "common/errors/ContractErrors.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::platform::utils {

namespace {

// The new position of the bounds' near edge on one axis, or the old one for "none".
double alignedEdge(std::string_view mode, std::string_view nearName, std::string_view farName, double edge,
                   double size, double rectNear, double rectFar) {
    if (mode == AlignUtil::NONE) return edge;
    if (mode == nearName) return rectNear;
    // Centres by the near edge: a size of 30 in 0 to 100 gives 35.
    if (mode == AlignUtil::CENTER) return (rectNear + rectFar - size) / 2;
    if (mode == farName) return rectFar - size;
    throw common::errors::ArgumentError("Unknown alignment: " + std::string(mode));
}

}  // namespace

void AlignUtil::align(display::DisplayObject& object, const display::Rectangle& rect, std::string_view horizontal,
                      std::string_view vertical) {
    const display::Rectangle bounds = DisplayUtil::boundsInParent(object);
    const double left = alignedEdge(horizontal, LEFT, RIGHT, bounds.x, bounds.width, rect.left(), rect.right());
    const double top = alignedEdge(vertical, TOP, BOTTOM, bounds.y, bounds.height, rect.top(), rect.bottom());
    // Position and bounds corner may differ, so the shift is added to the position: x 10, bounds.x
    // 4 and left 0 give 6.
    object.setPosition(object.x() + left - bounds.x, object.y() + top - bounds.y);
}

}  // namespace boltreef::platform::utils

#pragma once

#include "platform/display/Rectangle.h"

namespace boltreef::physics {

// Query rectangles are the display tree's: top-left corner and size, in stage pixels.
using Rect = platform::display::Rectangle;

}  // namespace boltreef::physics

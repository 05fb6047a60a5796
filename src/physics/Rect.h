#pragma once

namespace boltreef::physics {

// An axis-aligned rectangle in stage pixels: top-left corner and size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

}  // namespace boltreef::physics

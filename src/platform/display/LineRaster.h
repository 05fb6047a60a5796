#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/display/AffineBlit.h"
#include "platform/display/Point.h"

namespace boltreef::platform::display {

// Strokes a polyline with round caps and joins straight onto a picture's pixels: each pixel is
// covered by how far its centre lies inside the line (the distance to the nearest segment
// against half the width, a pixel's worth of soft edge), so a pixel gets the same value whatever
// part of the picture is being drawn, and where the line crosses itself it is drawn once.
// Keeps its working rows between strokes: drawing the same line again allocates nothing.
class LineRaster {
public:
    struct Clip {
        int left, top, right, bottom;  // whole-picture pixels, [left, right) x [top, bottom)
    };

    // `points` in the whole picture's pixels, whose part `target` is (its first pixel at
    // (originX, originY)); only pixels inside `clip` are touched. `rgb` at `alpha` (0 to 1).
    void stroke(const std::vector<Point>& points, double width, std::uint32_t rgb, double alpha, const PixelBuffer& target,
                int originX, int originY, const Clip& clip);

private:
    void cover(const Point& a, const Point& b);

    double reach_ = 0;   // half the width plus half a pixel: where the coverage ends
    double radius_ = 0;  // half the width
    Clip box_{};
    std::vector<std::uint8_t> coverage_;            // box_'s pixels, row by row
    std::vector<std::pair<int, int>> rowSpans_;     // per row: first and one past the last column covered
    std::vector<std::uint32_t> row_;                // one row of coloured pixels to lay over the target
    std::array<std::uint32_t, 256> colours_{};      // the premultiplied colour at each coverage
};

}  // namespace boltreef::platform::display

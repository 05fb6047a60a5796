/*
 * Draws a polyline by measuring coverage first and colouring it afterwards. stroke narrows the
 * work to a box, has cover merge the segments one by one into a shared coverage buffer, then turns
 * the covered rows into premultiplied pixels for AffineBlit::copy. The buffers are members that
 * outlive a call, and cover relies on the box, reach and emptied row spans that stroke sets first.
 */
#include "platform/display/LineRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Rectangle.h"

namespace boltreef::platform::display {

void LineRaster::stroke(const std::vector<Point>& points, double width, std::uint32_t rgb, double alpha, const PixelBuffer& target,
                        int originX, int originY, const Clip& clip) {
    // Written as negated comparisons so that a NaN width or alpha also returns here.
    if (points.empty() || !(width > 0) || !(alpha > 0)) return;
    radius_ = width / 2;
    reach_ = radius_ + 0.5;
    const Rectangle around = Rectangle::around(points);
    const double minX = around.left(), maxX = around.right(), minY = around.top(), maxY = around.bottom();
    // Far off or not a number: nothing to draw that the clip would keep.
    constexpr double FAR = 1 << 24;
    if (!(minX > -FAR && maxX < FAR && minY > -FAR && maxY < FAR && reach_ < FAR)) return;
    box_.left = std::max({clip.left, originX, static_cast<int>(std::floor(minX - reach_))});
    box_.top = std::max({clip.top, originY, static_cast<int>(std::floor(minY - reach_))});
    box_.right = std::min({clip.right, originX + target.width, static_cast<int>(std::ceil(maxX + reach_))});
    box_.bottom = std::min({clip.bottom, originY + target.height, static_cast<int>(std::ceil(maxY + reach_))});
    // Must come before the sizes are worked out: a negative width or height would turn into a huge
    // std::size_t.
    if (box_.right <= box_.left || box_.bottom <= box_.top) return;
    const int w = box_.right - box_.left, h = box_.bottom - box_.top;
    // The buffers only grow and keep old values; rows are packed w apart, so the layout changes
    // with the box.
    if (coverage_.size() < static_cast<std::size_t>(w) * h) coverage_.resize(static_cast<std::size_t>(w) * h);
    if (rowSpans_.size() < static_cast<std::size_t>(h)) rowSpans_.resize(static_cast<std::size_t>(h));
    if (row_.size() < static_cast<std::size_t>(w)) row_.resize(static_cast<std::size_t>(w));
    // An end not beyond first marks a row that no segment has reached yet.
    std::fill_n(rowSpans_.begin(), h, std::pair<int, int>{w, 0});

    // Rows are cleared where a segment first reaches them, so only the line's own rows are touched.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) cover(points[i], points[i + 1]);
    if (points.size() == 1) cover(points.front(), points.front());  // a lone point: a dot

    const auto opacity = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    // Blends opacity into the table once, so a pixel costs one lookup. White at alpha 0.5 has
    // opacity 128, and full coverage gives 0x80808080.
    for (std::uint32_t v = 0; v < 256; ++v) {
        const std::uint32_t a = (opacity * v + 127) / 255;
        auto channel = [&](int shift) { return (((rgb >> shift) & 0xFF) * a + 127) / 255; };
        colours_[v] = a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
    for (int y = 0; y < h; ++y) {
        const auto [first, end] = rowSpans_[static_cast<std::size_t>(y)];
        if (end <= first) continue;
        const std::uint8_t* covered = coverage_.data() + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = first; x < end; ++x) row_[static_cast<std::size_t>(x)] = colours_[covered[x]];
        const PixelBuffer run{row_.data() + first, end - first, 1, w, false};
        AffineBlit::copy(run, target, box_.left + first - originX, box_.top + y - originY);
    }
}

// Marks the pixels of the capsule around segment ab with the largest coverage any segment gives them.
void LineRaster::cover(const Point& a, const Point& b) {
    const int w = box_.right - box_.left;
    const int top = std::max(box_.top, static_cast<int>(std::floor(std::min(a.y, b.y) - reach_)));
    const int bottom = std::min(box_.bottom, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach_)));
    const int left = std::max(box_.left, static_cast<int>(std::floor(std::min(a.x, b.x) - reach_)));
    const int right = std::min(box_.right, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach_)));
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const double length = std::sqrt(length2);
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        // Where the row meets the band around the segment's line (the capsule lies inside it).
        int from = left, to = right;
        // A nearly level segment keeps the full column range, as dividing by dy would blow up.
        // Otherwise the band's half-width along the row grows with the slant: dx = dy = 10 with
        // reach 1.5 gives about 2.12.
        if (length > 0 && std::abs(dy) > 1e-6 * length) {
            const double across = (cy - a.y) * dx / dy;
            const double half = reach_ * length / std::abs(dy);
            from = std::max(left, static_cast<int>(std::floor(a.x + across - half - 0.5)));
            to = std::min(right, static_cast<int>(std::ceil(a.x + across + half + 0.5)));
        }
        if (to <= from) continue;
        const std::size_t rowIndex = static_cast<std::size_t>(y - box_.top);
        // Spans count columns from box_.left, while from, to and x are whole-picture columns.
        auto& [first, end] = rowSpans_[rowIndex];
        std::uint8_t* covered = coverage_.data() + static_cast<std::ptrdiff_t>(rowIndex) * w - box_.left;
        // Clear what this row has not had yet.
        if (end <= first) {
            std::fill(covered + from, covered + to, std::uint8_t{0});
            first = from - box_.left;
            end = to - box_.left;
        } else {
            // Clearing runs up to the old span, so a gap between the two is zeroed too. With [10,
            // 14) held and [20, 25) arriving, 14 to 24 are cleared and the span becomes [10, 25).
            if (from - box_.left < first) std::fill(covered + from, covered + box_.left + first, std::uint8_t{0});
            if (to - box_.left > end) std::fill(covered + box_.left + end, covered + to, std::uint8_t{0});
            first = std::min(first, from - box_.left);
            end = std::max(end, to - box_.left);
        }
        for (int x = from; x < to; ++x) {
            const double px = x + 0.5 - a.x, py = cy - a.y;
            // Clamping t to the segment's ends is what makes the caps and joins round; a
            // zero-length segment measures from a alone.
            const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
            const double ox = px - t * dx, oy = py - t * dy;
            const double inside = reach_ - std::sqrt(ox * ox + oy * oy);
            if (inside <= 0) continue;
            // For width 4 the reach is 2.5: a centre 1.5 away gets 255, one 2 away gets 128.
            const auto value = static_cast<std::uint8_t>(inside >= 1 ? 255 : std::lround(inside * 255));
            // Taking the larger value, not the sum, keeps overlapping segments from darkening a
            // translucent line.
            covered[x] = std::max(covered[x], value);
        }
    }
}

}  // namespace boltreef::platform::display

// Lines stroked straight onto the pixels: any part of a picture gets exactly the pixels the whole
// picture gets there, and the line looks like Cairo's stroke of it (round caps and joins, one
// opacity where it crosses itself).
#include "platform/display/LineRaster.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace boltreef::platform::display;

namespace {

constexpr int W = 160, H = 120;

struct Line {
    const char* what;
    std::vector<Point> points;
    double width;
};

// A cannon's aim: a point per physics step along a curve.
std::vector<Point> manySteps() {
    std::vector<Point> points;
    for (int i = 0; i <= 120; ++i) points.push_back({20 + i * 1.05, 100 - i * 1.4 + i * i * 0.0085});
    return points;
}

const std::vector<Line> LINES = {
    {"straight across", {{10.3, 20.7}, {150.1, 22.4}}, 8},
    {"a diagonal", {{12, 110}, {148, 9.5}}, 3},
    {"a sharp zigzag", {{20, 100}, {50, 15}, {80, 100}, {110, 15.25}, {140, 100}}, 6},
    {"crossing itself", {{30, 30}, {130, 90}, {130, 30}, {30, 90}}, 10},
    {"a lone point", {{80.5, 60.25}}, 12},
    {"many short steps", manySteps(), 8},
    {"partly outside", {{-40, 60}, {200, 70}}, 9},
};

std::vector<std::uint32_t> sea() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) pixels[static_cast<std::size_t>(y) * W + x] = 0xFF000000u | (x * 3 % 256) << 16 | (y * 2) << 8 | 0x80;
    }
    return pixels;
}

int channelDifference(std::uint32_t p, std::uint32_t q) {
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
    }
    return worst;
}

}  // namespace

TEST(LineRasterTest, APartOfThePictureGetsTheWholePicturesPixels) {
    const std::vector<std::uint32_t> background = sea();
    for (const Line& line : LINES) {
        SCOPED_TRACE(line.what);
        std::vector<std::uint32_t> whole = background;
        LineRaster raster;
        raster.stroke(line.points, line.width, 0xFFFFFF, 0.5, PixelBuffer{whole.data(), W, H, W, true}, 0, 0, {0, 0, W, H});
        // Parts of the picture drawn on their own, as areas of a frame are: a window with its own
        // origin, and a clip inside the whole.
        for (const LineRaster::Clip part : {LineRaster::Clip{13, 7, 91, 66}, LineRaster::Clip{64, 32, 160, 120}, LineRaster::Clip{0, 90, 50, 120}}) {
            std::vector<std::uint32_t> parted = sea();
            const PixelBuffer window{parted.data() + part.top * W + part.left, part.right - part.left, part.bottom - part.top, W, true};
            raster.stroke(line.points, line.width, 0xFFFFFF, 0.5, window, part.left, part.top, {0, 0, W, H});
            std::vector<std::uint32_t> clipped = sea();
            raster.stroke(line.points, line.width, 0xFFFFFF, 0.5, PixelBuffer{clipped.data(), W, H, W, true}, 0, 0, part);
            for (int y = 0; y < H; ++y) {
                for (int x = 0; x < W; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * W + x;
                    const bool inside = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
                    const std::uint32_t expected = inside ? whole[i] : background[i];
                    ASSERT_EQ(parted[i] & 0xFFFFFF, expected & 0xFFFFFF) << "window, pixel " << x << ", " << y;
                    ASSERT_EQ(clipped[i] & 0xFFFFFF, expected & 0xFFFFFF) << "clip, pixel " << x << ", " << y;
                }
            }
        }
    }
}

TEST(LineRasterTest, LooksLikeCairosStroke) {
    for (const Line& line : LINES) {
        SCOPED_TRACE(line.what);
        std::vector<std::uint32_t> ours = sea(), cairos = sea();
        LineRaster raster;
        raster.stroke(line.points, line.width, 0xFFE080, 0.6, PixelBuffer{ours.data(), W, H, W, true}, 0, 0, {0, 0, W, H});
        cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(cairos.data()), CAIRO_FORMAT_RGB24,
                                                                       W, H, W * 4);
        cairo_t* cr = cairo_create(surface);
        cairo_move_to(cr, line.points.front().x, line.points.front().y);
        if (line.points.size() == 1) cairo_line_to(cr, line.points.front().x, line.points.front().y);
        for (const Point& p : line.points) cairo_line_to(cr, p.x, p.y);
        cairo_set_line_width(cr, line.width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 1, 0xE0 / 255.0, 0x80 / 255.0, 0.6);
        cairo_stroke(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        // The same pixels but a few steps at the soft edges, where the two ways of measuring coverage part.
        int worst = 0, covered = 0;
        const std::vector<std::uint32_t> before = sea();
        for (std::size_t i = 0; i < ours.size(); ++i) {
            const int d = channelDifference(ours[i], cairos[i]);
            worst = std::max(worst, d);
            covered += channelDifference(cairos[i], before[i]) > 12;
        }
        EXPECT_GT(covered, 0);
        EXPECT_LE(worst, 16);
    }
}

/*
 * Draws small display trees into pixel buffers and compares the pixels with values worked out by
 * hand or by a second way of computing them. Most trees hang from a plain container that is passed
 * to BitmapData::draw, because draw ignores the transform and alpha of the object it is given,
 * while those of its children count. Colours are written as 0xAARRGGBB, with colour channels not
 * multiplied by alpha when read through getPixel32. The filter tests also call transformColor or
 * apply directly, so the arithmetic is checked apart from the drawing. The last test draws each
 * scene twice, by a short and by a long route, and expects equal results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixAdjuster.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Stage.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::platform::display;

namespace {

// The offset goes into the drawing itself and the shape's own position stays at zero. A shape
// passed straight to draw therefore still lands at x and y, although draw ignores its position.
std::shared_ptr<VectorShape> rect(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
    auto shape = std::make_shared<VectorShape>();
    shape->graphics().beginFill(rgb, alpha);
    shape->graphics().drawRect(x, y, w, h);
    return shape;
}

}  // namespace

TEST(BitmapDataTest, FillsAndPixelsRoundTripWithAndWithoutTransparency) {
    BitmapData clear(4, 4, true, 0);
    EXPECT_EQ(clear.getPixel32(1, 1), 0u);
    // Red 0xFF with alpha 0x80 must come back unchanged, so the colour read back is the full one
    // and not the one scaled down by alpha.
    clear.setPixel32(2, 3, 0x80FF0000);
    EXPECT_EQ(clear.getPixel32(2, 3), 0x80FF0000u);
    EXPECT_EQ(clear.getPixel32(9, 9), 0u);  // outside

    BitmapData opaque(4, 4, false, 0x40123456);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);  // the fill's alpha is dropped
    EXPECT_EQ(opaque.getPixel(3, 3), 0x123456u);
    // Sixteen pixels count three bytes each without transparency (48) and four bytes each with it
    // (64).
    EXPECT_EQ(opaque.dataSize(), 48u);
    EXPECT_EQ(clear.dataSize(), 64u);
}

TEST(BitmapDataTest, DrawPlacesTheSourceThroughTheMatrixIgnoringItsOwnTransform) {
    auto group = std::make_shared<DisplayContainer>();
    group->addChild(rect(0, 0, 10, 10, 0xFF0000));
    auto blue = rect(0, 0, 5, 5, 0x0000FF);
    blue->setPosition(10, 0);
    group->addChild(blue);
    group->setPosition(500, 500);  // ignored by draw
    group->setAlpha(0.1);          // ignored by draw

    BitmapData target(40, 20, true, 0);
    // The matrix only moves by (2, 3). Red covers x 2 to 11 and y 3 to 12, blue covers x 12 to 16
    // and y 3 to 7, so (12, 8) lies just under the blue square and (1, 3) just left of the red
    // one.
    target.draw(*group, Matrix{1, 0, 0, 1, 2, 3});
    EXPECT_EQ(target.getPixel32(2, 3), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(11, 12), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(12, 3), 0xFF0000FFu);
    EXPECT_EQ(target.getPixel32(12, 8), 0u);
    EXPECT_EQ(target.getPixel32(1, 3), 0u);

    ColorTransform onlyGreen;
    // With red and blue multiplied by 0 and 255 added to green, red 0xFF0000 becomes 0x00FF00. The
    // two multipliers not set here keep their defaults.
    onlyGreen.redMultiplier = 0;
    onlyGreen.blueMultiplier = 0;
    onlyGreen.greenOffset = 255;
    BitmapData tinted(20, 20, false, 0xFF000000);
    // At twice the size the 10 by 10 red square fills the whole 20 by 20 target, and the blue one
    // starts at x 20, beyond its edge. Both opposite corners must therefore show the tinted red
    // square.
    tinted.draw(*group, Matrix{2, 0, 0, 2, 0, 0}, &onlyGreen);
    EXPECT_EQ(tinted.getPixel32(19, 19), 0xFF00FF00u);
    EXPECT_EQ(tinted.getPixel32(0, 0), 0xFF00FF00u);
}

TEST(BitmapDataTest, HalfAlphaChildBlendsOverTheFillColour) {
    auto group = std::make_shared<DisplayContainer>();
    auto white = rect(0, 0, 8, 8, 0xFFFFFF);
    white->setAlpha(0.5);
    group->addChild(white);
    BitmapData target(8, 8, false, 0xFF000000);
    target.draw(*group);
    std::uint32_t p = target.getPixel(4, 4);
    // Half of white over black is 127.5, so the tolerance accepts a result rounded either way and
    // one more level of error above.
    EXPECT_NEAR(double(p & 0xFF), 128, 1.5);
}

TEST(BitmapDataTest, PixelScaleKeepsCoordinatesInStageUnits) {
    auto shape = rect(0, 0, 5, 5, 0x00FF00);
    // The last argument gives two stored pixels per unit: the size stays 10 by 10 units but the
    // storage is 20 by 20. The shape's 5 units fill stored pixels 0 to 9, which is why
    // getStoragePixel32 turns clear at 10 where getPixel32 turns clear at 5.
    BitmapData target(10, 10, true, 0, 2);
    EXPECT_EQ(target.pixelWidth(), 20);
    target.draw(*shape);
    EXPECT_EQ(target.getPixel32(4, 4), 0xFF00FF00u);
    EXPECT_EQ(target.getPixel32(5, 5), 0u);
    EXPECT_EQ(target.getStoragePixel32(9, 9), 0xFF00FF00u);
    EXPECT_EQ(target.getStoragePixel32(10, 10), 0u);

    // A bitmap made at scale 2 shows at its stage-unit size when drawn at scale 1.
    auto picture = std::make_shared<Bitmap>(target.clone());
    BitmapData small(10, 10, true, 0);
    small.draw(*picture);
    EXPECT_EQ(small.getPixel32(4, 4), 0xFF00FF00u);
    EXPECT_EQ(small.getPixel32(6, 6), 0u);
}

TEST(BitmapDataTest, RotatedAndMirroredBitmapsLandWhereTheMatrixSays) {
    auto data = std::make_shared<BitmapData>(4, 2, true, 0xFFFF0000);
    data->fillRect({0, 0, 1, 2}, 0xFF0000FF);  // blue left column
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->setScaleX(-1);
    // Mirroring alone would put the picture at x -4 to 0, off the target. Moving it by 4 gives x'
    // = 4 - x, so the blue column from 0 to 1 lands on 3 to 4.
    bitmap->setX(4);
    auto holder = std::make_shared<DisplayContainer>();
    holder->addChild(bitmap);
    BitmapData target(4, 2, true, 0);
    target.draw(*holder);
    EXPECT_EQ(target.getPixel32(3, 0), 0xFF0000FFu);  // mirrored: blue on the right
    EXPECT_EQ(target.getPixel32(0, 0), 0xFFFF0000u);

    BitmapData turned(2, 4, true, 0);
    // The matrix maps (x, y) to (2 - y, x). The source column becomes the target row, so the left
    // blue column fills the top row, and the 2 keeps the result at x 0 to 2 instead of -2 to 0.
    turned.draw(*data, Matrix{0, 1, -1, 0, 2, 0});  // 90 degrees clockwise
    EXPECT_EQ(turned.getPixel32(0, 0), 0xFF0000FFu);
    EXPECT_EQ(turned.getPixel32(1, 0), 0xFF0000FFu);
    EXPECT_EQ(turned.getPixel32(0, 3), 0xFFFF0000u);
}

TEST(BitmapDataTest, SmoothedBitmapsMixNeighboursAndFadeAtTheEdges) {
    auto data = std::make_shared<BitmapData>(2, 1, true, 0xFFFF0000);
    data->setPixel32(1, 0, 0xFF0000FF);
    auto bitmap = std::make_shared<Bitmap>(data, true);
    // The centre of target pixel 0 is 0.5, which is source 0.0, the left edge of the red pixel.
    // Pixel 1 maps to source 1.0, the border of red and blue, and pixel 2 to source 2.0, the right
    // edge of the blue one.
    bitmap->setX(0.5);  // half a pixel right: every target pixel falls between two source pixels
    auto holder = std::make_shared<DisplayContainer>();
    holder->addChild(bitmap);
    BitmapData target(3, 1, true, 0);
    target.draw(*holder);
    // Compares channel by channel with a tolerance of 2, because a half such as 127.5 may round
    // either way and be rounded once more when alpha is divided out of the colour.
    auto near = [](std::uint32_t p, std::uint32_t expected) {
        for (int shift : {0, 8, 16, 24}) {
            if (std::abs(int((p >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 2) return false;
        }
        return true;
    };
    EXPECT_PRED2(near, target.getPixel32(0, 0), 0x80FF0000u);  // half red, half nothing
    EXPECT_PRED2(near, target.getPixel32(1, 0), 0xFF800080u);  // half red, half blue
    EXPECT_PRED2(near, target.getPixel32(2, 0), 0x800000FFu);

    bitmap->setSmoothing(false);
    // Drawing adds to what the target already holds. Without this clearing, the half-transparent
    // blue left in pixel 2 would still be there and the last expectation would fail.
    target.fillRect(target.rect(), 0);
    target.draw(*holder);
    // Nearest: the source pixel under each target pixel's centre (1.5 lands on source 1.0: the blue one).
    EXPECT_EQ(target.getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(1, 0), 0xFF0000FFu);
    // Its centre, 2.5, maps to source 2.0, which is past the last source pixel, so nothing is
    // drawn.
    EXPECT_EQ(target.getPixel32(2, 0), 0u);
}

TEST(FilterTest, ColourMatrixChangesAKnownPixel) {
    // Each row of five holds the factors for red, green, blue and alpha and then an offset, and
    // the rows produce red, green, blue and alpha in that order. Row one therefore takes its red
    // wholly from the source's blue.
    ColorMatrixFilter swap({0, 0, 1, 0, 0,  // red from blue
                            0, 1, 0, 0, 0,  //
                            1, 0, 0, 0, 0,  // blue from red
                            0, 0, 0, 1, 0});
    EXPECT_EQ(swap.transformColor(0xFF102030), 0xFF302010u);
    auto group = std::make_shared<DisplayContainer>();
    auto shape = rect(0, 0, 6, 6, 0xC83214);
    // The same swap now runs through the drawing: red 0xC8 and blue 0x14 change places while green
    // 0x32 stays, giving 0x1432C8.
    shape->setFilters({std::make_shared<ColorMatrixFilter>(swap)});
    group->addChild(shape);
    BitmapData target(6, 6, true, 0);
    target.draw(*group);
    EXPECT_EQ(target.getPixel32(3, 3), 0xFF1432C8u);

    // A 40 degree hue turn moves red towards orange and keeps full opacity.
    ColorMatrixFilter hue(ColorMatrixFilter::hueRotation(40));
    std::uint32_t turned = hue.transformColor(0xFFE0402A);
    EXPECT_EQ(turned >> 24, 0xFFu);
    EXPECT_GT((turned >> 8) & 0xFF, 0x40u);
    // A turn by 0 degrees must be exact, so tiny errors in the matrix must not shift a channel by
    // one level.
    EXPECT_EQ(ColorMatrixFilter(ColorMatrixFilter::hueRotation(0)).transformColor(0xFFE0402A), 0xFFE0402Au);

    // Brightening keeps clear pixels clear: nothing lightens the background around the picture.
    std::uint32_t pixels[3] = {0, 0xFF102030, 0};
    ColorMatrixFilter(ColorMatrixFilter::brightness(50)).apply(pixels, 3, 1, 3, 1);
    EXPECT_EQ(pixels[0], 0u);
    // 50 is 0x32, added to each colour channel: 0x10, 0x20 and 0x30 become 0x42, 0x52 and 0x62,
    // and alpha is untouched.
    EXPECT_EQ(pixels[1], 0xFF425262u);
    EXPECT_EQ(pixels[2], 0u);
}

TEST(FilterTest, ColourMatrixRoundsEveryChannelToTheNearestHalfUp) {
    // Sums landing on halves, just below and above them, below 0 and above 255, and the crab's tint.
    const std::vector<ColorMatrixFilter::Values> matrices = {
        {0.5, 0, 0, 0, 0, 0, 0.5, 0, 0, -0.5, 0, 0, 0.5, 0, 0.4999999, 0, 0, 0, 0.5, 0.5000001},
        {1.5, 0, 0, 0, -127.5, 0, -1, 0, 0, 255.5, 0, 0, 2, 0, -0.5, 0, 0, 0, 1, 0},
        ColorMatrixFilter::hueRotation(40),
        ColorMatrixFilter::multiply(ColorMatrixFilter::saturation(1.7), ColorMatrixFilter::brightness(-33.3)),
    };
    // The plain form of the rule that transformColor has to match: sum in double, round with
    // lround, then clamp. lround takes halves away from zero, so 1.5 gives 2, and negative halves
    // do not matter because they clamp to 0. For the first matrix and a grey of 3, red is 1.5 and
    // gives 2; for a grey of 2, blue is 1.4999999 and gives 1.
    auto reference = [](const ColorMatrixFilter::Values& m, std::uint32_t argb) {
        const double in[4] = {double((argb >> 16) & 0xFF), double((argb >> 8) & 0xFF), double(argb & 0xFF), double(argb >> 24)};
        std::uint32_t out[4];
        for (int row = 0; row < 4; ++row) {
            const double* r = &m[row * 5];
            // Rounding has to come before clamping to integers. In the second matrix green 0 gives
            // 255.5, which rounds to 256 and is then held at 255, while green 255 gives 0.5 and
            // rounds up to 1.
            out[row] = static_cast<std::uint32_t>(std::clamp(std::lround(r[0] * in[0] + r[1] * in[1] + r[2] * in[2] + r[3] * in[3] + r[4]), 0L, 255L));
        }
        // The rows yield red, green, blue, alpha, but the packed colour has alpha on top, so row 3
        // goes into the highest byte.
        return out[3] << 24 | out[0] << 16 | out[1] << 8 | out[2];
    };
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const ColorMatrixFilter filter(matrices[i]);
        for (std::uint32_t v = 0; v < 256; ++v) {
            // Three families of colours per step: all four channels equal, an opaque colour with
            // red rising while green falls and blue jumps by 7 modulo 256, and a fixed colour
            // under every alpha from 0 to 255.
            for (std::uint32_t argb : {v * 0x01010101u, 0xFF000000u | v << 16 | (255 - v) << 8 | (v * 7 & 0xFF), v << 24 | 0x00FF8001u}) {
                // ASSERT stops at the first mismatch, so a wrong rounding reports one matrix and
                // colour instead of up to 3072 failures.
                ASSERT_EQ(filter.transformColor(argb), reference(matrices[i], argb)) << "matrix " << i << std::hex << " colour " << argb;
            }
        }
    }
}

TEST(FilterTest, AdjusterComposesControlsInOrder) {
    ColorMatrixAdjuster adjuster;
    // An adjuster with nothing set must give a matrix that leaves colours as they are.
    EXPECT_EQ(ColorMatrixFilter(adjuster.matrix()).transformColor(0xFF336699), 0xFF336699u);
    adjuster.setBrightness(10).setSaturation(-100);
    std::uint32_t grey = adjuster.createFilter()->transformColor(0xFF336699);
    EXPECT_EQ((grey >> 16) & 0xFF, grey & 0xFF);  // no saturation: grey
    EXPECT_EQ((grey >> 8) & 0xFF, grey & 0xFF);
    ColorMatrixAdjuster crab;
    crab.setHue(40);
    EXPECT_EQ(crab.createFilter()->transformColor(0xFFE0402A),
              ColorMatrixFilter(ColorMatrixFilter::hueRotation(40)).transformColor(0xFFE0402A));
    // Hue is limited to 180, so 500 is cut to the limit and not wrapped round to 140.
    EXPECT_DOUBLE_EQ(crab.setHue(500).hue(), 180);
}

TEST(FilterTest, FilterListIsCopiedAndSettingsAreNumericProperties) {
    auto blur = std::make_shared<BlurFilter>(4, 4);
    auto shape = rect(0, 0, 2, 2, 0);
    shape->setFilters({blur});
    // This changes only the caller's filter. The shape took its own copy in setFilters, so a new
    // setting reaches a shape only when the filters are assigned again.
    blur->setNumericProperty("blurX", 20);
    EXPECT_DOUBLE_EQ(std::static_pointer_cast<BlurFilter>(shape->filters()[0])->blurX(), 4);
    EXPECT_DOUBLE_EQ(blur->blurX(), 20);
    GlowFilter glow;
    glow.setNumericProperty("strength", 3);
    EXPECT_DOUBLE_EQ(glow.strength(), 3);
    EXPECT_FALSE(glow.hasNumericProperty("nothing"));
}

TEST(FilterTest, BlurAndGlowSpreadBeyondTheShape) {
    auto group = std::make_shared<DisplayContainer>();
    auto blurred = rect(10, 10, 10, 10, 0xFFFFFF);
    blurred->setFilters({std::make_shared<BlurFilter>(8, 8, 1)});
    group->addChild(blurred);
    auto glowing = rect(40, 10, 10, 10, 0x000000);
    glowing->setFilters({std::make_shared<GlowFilter>(0xFF0000, 1, 8, 8, 2)});
    group->addChild(glowing);
    BitmapData target(60, 30, true, 0);
    target.draw(*group);
    // The blurred square starts at x 10, so pixel 8 is two pixels outside it and pixel 10 is the
    // first one inside, where part of the opacity has spread away.
    EXPECT_GT(target.getPixel32(8, 15) >> 24, 0u);   // blur reaches outside
    EXPECT_LT(target.getPixel32(10, 15) >> 24, 255u);  // and softens the edge
    std::uint32_t halo = target.getPixel32(38, 15);
    EXPECT_GT(halo >> 24, 0u);
    // The low 16 bits are green and blue. Both must be 0, so the halo takes the glow's red and
    // nothing else.
    EXPECT_EQ(halo & 0xFFFF, 0u);  // red halo
    EXPECT_EQ(target.getPixel32(45, 15), 0xFF000000u);  // the shape stays on top
}

TEST(MaskTest, OnlyTheMaskedPartShows) {
    auto group = std::make_shared<DisplayContainer>();
    auto content = std::make_shared<DisplayContainer>();
    content->addChild(rect(0, 0, 20, 20, 0xFF0000));
    auto mask = rect(5, 5, 5, 5, 0);
    group->addChild(content);
    group->addChild(mask);
    // The mask is black and lies above the content in the same container, yet (7, 7) must be red:
    // it only limits what shows and is not painted itself. It covers 5 to 10 on both axes, so the
    // other two points fall on content outside it.
    content->setMask(mask);
    BitmapData target(20, 20, true, 0);
    target.draw(*group);
    EXPECT_EQ(target.getPixel32(7, 7), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(2, 2), 0u);
    EXPECT_EQ(target.getPixel32(12, 12), 0u);
}

TEST(StageRenderTest, CaptureAtScaleTwoDoublesThePixelsOnly) {
    auto stage = std::make_shared<Stage>();
    stage->setBackgroundColor(0x102030);
    auto shape = rect(100, 100, 50, 50, 0xFFFF00);
    stage->addChild(shape);
    auto one = stage->capture(1);
    auto two = stage->capture(2);
    EXPECT_EQ(two->pixelWidth(), 1400);
    EXPECT_EQ(two->pixelHeight(), 1050);
    EXPECT_EQ(two->width(), 700);
    // The points sit on both sides of the shape's first and last pixels (99 and 100, 149 and 150).
    // Both captures are read in stage units, so a shift of the edge at scale 2 would show up here.
    for (auto [x, y] : {std::pair{99, 99}, {100, 100}, {149, 149}, {150, 150}, {0, 0}}) {
        EXPECT_EQ(one->getPixel32(x, y), two->getPixel32(x, y)) << x << "," << y;
    }
    EXPECT_EQ(one->getPixel32(120, 120), 0xFFFFFF00u);
    EXPECT_EQ(one->getPixel32(10, 10), 0xFF102030u);
}

TEST(StageRenderTest, ChildColourTransformsAndButtonPicturesShow) {
    auto stage = std::make_shared<Stage>();
    stage->setBackgroundColor(0x000000);
    auto tinted = rect(0, 0, 10, 10, 0xFFFFFF);
    ColorTransform toRed;
    toRed.greenMultiplier = 0;
    toRed.blueMultiplier = 0;
    tinted->setColorTransform(toRed);
    stage->addChild(tinted);
    // The first picture shows while the pointer is elsewhere and the second while it is over the
    // button. Moved to x 20, the button covers 20 to 30, so x 25 is inside.
    auto button = std::make_shared<Button>(rect(0, 0, 10, 10, 0x0000FF), rect(0, 0, 10, 10, 0x00FF00));
    button->setX(20);
    stage->addChild(button);
    EXPECT_EQ(stage->capture(1)->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(stage->capture(1)->getPixel32(25, 5), 0xFF0000FFu);
    stage->pointerMove(25, 5);
    EXPECT_EQ(stage->capture(1)->getPixel32(25, 5), 0xFF00FF00u);  // the over picture
}

// A faded picture (or a container holding just one) is laid straight over what is under it: the
// pixels must be those of drawing it into a group and painting the group at its alpha, which is
// what a container with anything more in it still does.
TEST(BitmapDataTest, FadedPicturesGiveTheirGroupsPixels) {
    std::uint32_t seed = 12345;
    // Arithmetic on 32 unsigned bits wraps round by definition, and with the fixed seed a failure
    // can be repeated. The users take the top byte, since the low bits of such a generator repeat
    // after short cycles.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    auto picture = [&](bool opaque) {
        auto data = std::make_shared<BitmapData>(21, 14, !opaque, 0, 1.5);
        for (int y = 0; y < data->pixelHeight(); ++y) {
            for (int x = 0; x < data->pixelWidth(); ++x) {
                // In the translucent picture every fifth diagonal is fully clear, which puts hard
                // edges between clear and coloured pixels beside the random alphas.
                const std::uint32_t a = opaque ? 255 : (x + y) % 5 == 0 ? 0 : next() >> 24;
                // Scaling by a / 255 keeps each channel between 0 and the pixel's alpha.
                auto channel = [&] { return (next() >> 24) * a / 255; };
                data->setPixel32(x, y, a << 24 | channel() << 16 | channel() << 8 | channel());
            }
        }
        return data;
    };
    const auto translucent = picture(false), opaque = picture(true);
    auto under = std::make_shared<BitmapData>(120, 90, false, 0xFF000000, 1.5);
    for (int y = 0; y < under->pixelHeight(); ++y) {
        // The backdrop changes from place to place, so a picture blended at a slightly wrong spot
        // gives other colours and is noticed.
        for (int x = 0; x < under->pixelWidth(); ++x) under->setPixel32(x, y, 0xFF000000u | (x * 2) << 16 | (y * 2) << 8 | 0x60);
    }
    // place sets the position, turn or scale. opaque picks the source picture and smooth its
    // sampling. With bare set, the straight drawing uses the bitmap without a container, so the
    // bitmap carries the alpha itself.
    struct Case {
        const char* what;
        std::function<void(DisplayObject&)> place;
        bool opaque, smooth, bare;
        bool hiddenParts = false;  // hidden parts beside the picture draw nothing and change nothing
    };
    const Case cases[] = {
        {"on whole pixels", [](DisplayObject& o) { o.setPosition(10, 12); }, false, false, false},
        {"on whole pixels, part off the target", [](DisplayObject& o) { o.setPosition(-4, 82); }, false, false, false},
        {"opaque, on whole pixels", [](DisplayObject& o) { o.setPosition(30, 20); }, true, false, false},
        {"between pixels", [](DisplayObject& o) { o.setPosition(10.3, 12.6); }, false, true, false},
        {"turned", [](DisplayObject& o) { o.setPosition(40, 30); o.setRotation(33); }, false, true, false},
        {"turned, opaque, not smoothed", [](DisplayObject& o) { o.setPosition(40, 30); o.setRotation(-70); }, true, false, false},
        {"scaled up", [](DisplayObject& o) { o.setPosition(20.5, 10); o.setScaleX(2.7); o.setScaleY(1.9); }, false, true, false},
        {"scaled down", [](DisplayObject& o) { o.setPosition(50, 50); o.setScaleX(0.4); o.setScaleY(0.6); }, false, true, false},
        {"a bare bitmap, turned", [](DisplayObject& o) { o.setPosition(60.25, 20); o.setRotation(12); }, false, true, true},
        {"beside hidden parts", [](DisplayObject& o) { o.setPosition(10.3, 12.6); }, false, true, false, true},
    };
    for (const Case& c : cases) {
        // 0.9999 is just short of full and must not be taken for opaque, and 0.003 of 255 is
        // 0.765, less than one level. Both ends are where two ways of rounding would part first.
        for (double alpha : {0.5, 0.07, 0.9999, 0.003}) {
            SCOPED_TRACE(std::string(c.what) + ", alpha " + std::to_string(alpha));
            BitmapData straight(120, 90, false, 0xFF000000, 1.5), grouped(120, 90, false, 0xFF000000, 1.5);
            // Fresh objects are built for each target, because an object has one parent and
            // because the transform and alpha are set on the objects themselves.
            for (BitmapData* target : {&straight, &grouped}) {
                auto bitmap = std::make_shared<Bitmap>(c.opaque ? opaque : translucent, c.smooth);
                auto faded = std::make_shared<DisplayContainer>();
                faded->addChild(bitmap);
                // Anything more in the container (here a container with nothing in it) needs the group.
                if (target == &grouped) faded->addChild(std::make_shared<DisplayContainer>());
                if (c.hiddenParts) {
                    auto hidden = rect(0, 0, 30, 30, 0xFF00FF);
                    hidden->setVisible(false);
                    faded->addChildAt(hidden, 0);
                }
                // The object that fades differs from the one that is placed only in the bare case:
                // the bitmap is then placed in both drawings, but in the grouped one the container
                // holds the alpha. The casts give both branches one common type.
                DisplayObject& placed = c.bare && target == &straight ? static_cast<DisplayObject&>(*bitmap) : *faded;
                c.place(c.bare ? static_cast<DisplayObject&>(*bitmap) : *faded);
                placed.setAlpha(alpha);
                auto root = std::make_shared<DisplayContainer>();
                root->addChild(std::make_shared<Bitmap>(under));
                // In the bare case the bitmap already sits in the faded container. Adding it to
                // the root takes it out of there, so that container is not drawn.
                root->addChild(c.bare && target == &straight ? std::static_pointer_cast<DisplayObject>(bitmap) : faded);
                target->draw(*root);
            }
            int differing = 0;
            for (int y = 0; y < straight.pixelHeight(); ++y) {
                for (int x = 0; x < straight.pixelWidth(); ++x) differing += straight.getPixel32(x, y) != grouped.getPixel32(x, y);
            }
            // The mismatches are counted first so that a wrong case gives one failure with its
            // trace, not one for each pixel.
            EXPECT_EQ(differing, 0);
        }
    }
}

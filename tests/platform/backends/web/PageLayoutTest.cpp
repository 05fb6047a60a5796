/*
 * Checks how PageLayout::fit turns a window size, pixel ratio and touch flag into a canvas
 * rectangle, a backing pixel size, a render scale and a turn hint. One table-driven test covers
 * the geometry, and two smaller ones cover the render scale and the mapping of canvas points back
 * to the 700 x 525 stage.
 */
#include "platform/backends/web/PageLayout.h"

#include <gtest/gtest.h>

namespace boltreef::platform::backends::web {
namespace {

struct Case {
    const char* what;
    // Sizes are in CSS pixels. The backing size is the canvas times the pixel ratio, capped at 2:
    // with ratio 3, 520 x 390 becomes 1040 x 780.
    double windowWidth, windowHeight, pixelRatio;
    bool touch;
    bool stretched;
    // Whole CSS pixels are expected even with bars: 499 high gives 665.33 wide, kept as 665, and
    // the 167.5 left over on each side becomes 167.
    double left, top, width, height;
    int pixelWidth, pixelHeight;
    bool turnHint;
};

// Near the stage's 4:3 the canvas fills the window (exact fit); beyond 1.5 times wider or
// taller it keeps 4:3 between bars.
const Case CASES[] = {
    {"4:3 window", 800, 600, 1, false, true, 0, 0, 800, 600, 800, 600, false},
    {"wide laptop, 16:9 is 1.33 x 4:3", 1280, 720, 1, false, true, 0, 0, 1280, 720, 1280, 720, false},
    {"just past 1.5 x wider", 1000, 499, 1, false, false, 167, 0, 665, 499, 665, 499, false},
    {"very wide window: bars left and right", 2000, 600, 1, false, false, 600, 0, 800, 600, 800, 600, false},
    {"phone upright: bars above and below, turn hint", 390, 844, 3, true, false, 0, 275, 390, 293, 780, 586, true},
    {"phone sideways, 1.6 x wider: bars at the sides", 844, 390, 3, true, false, 162, 0, 520, 390, 1040, 780, false},
    {"tall desktop window: no hint without touch", 400, 900, 1, false, false, 0, 300, 400, 300, 400, 300, false},
    {"pixel ratio 1.5 kept", 800, 600, 1.5, false, true, 0, 0, 800, 600, 1200, 900, false},
    {"nonsense window size: the stage's own", 0, -5, 0, false, true, 0, 0, 700, 525, 700, 525, false},
};

TEST(PageLayoutTest, FitsTheCanvasToTheWindow) {
    for (const Case& c : CASES) {
        const PageLayout layout = PageLayout::fit(c.windowWidth, c.windowHeight, c.pixelRatio, c.touch);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(layout.stretched(), c.stretched);
        EXPECT_DOUBLE_EQ(layout.left(), c.left);
        EXPECT_DOUBLE_EQ(layout.top(), c.top);
        EXPECT_DOUBLE_EQ(layout.width(), c.width);
        EXPECT_DOUBLE_EQ(layout.height(), c.height);
        EXPECT_EQ(layout.pixelWidth(), c.pixelWidth);
        EXPECT_EQ(layout.pixelHeight(), c.pixelHeight);
        EXPECT_EQ(layout.showsTurnHint(), c.turnHint);
    }
}

TEST(PageLayoutTest, RendersForTheLargerAxisAtMostTwice) {
    EXPECT_DOUBLE_EQ(PageLayout::fit(700, 525, 1, false).renderScale(), 1);
    // Stretched taller than 4:3: the height decides, or the picture would blur vertically.
    EXPECT_NEAR(PageLayout::fit(700, 700, 1, false).renderScale(), 4.0 / 3, 1e-3);
    // 3840 device pixels over 700 units would be about 5.5, so the cap decides.
    EXPECT_DOUBLE_EQ(PageLayout::fit(1920, 1080, 2, false).renderScale(), 2);
}

TEST(PageLayoutTest, CanvasPointsBecomeStageUnits) {
    // Exactly 1.5 times wider than 4:3 still stretches, so each axis has its own factor: 1400 to
    // 700 and 700 to 525.
    const PageLayout stretched = PageLayout::fit(1400, 700, 1, false);
    EXPECT_DOUBLE_EQ(stretched.stageX(1400), 700);
    EXPECT_DOUBLE_EQ(stretched.stageY(350), 262.5);
    const PageLayout barred = PageLayout::fit(390, 844, 3, true);  // canvas 390 x 293 CSS pixels
    EXPECT_DOUBLE_EQ(barred.stageX(195), 350);
    EXPECT_NEAR(barred.stageY(293), 525, 1e-9);
}

}  // namespace
}  // namespace boltreef::platform::backends::web

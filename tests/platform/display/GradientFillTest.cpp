/*
 * Draws the same gradient-filled scene twice, once with gradient pictures switched off and once
 * with them on, and compares the two results pixel by pixel. A table of cases varies the gradient
 * type, focal point, outline, placement, pixel scale, background and colour effect, and one loop
 * runs them all. The choice between the two ways of drawing is a static switch on Graphics, so
 * each draw sets it first and the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/display/PictureDifference.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/VectorShape.h"

using namespace boltreef::platform::display;
using boltreef::tests::PictureDifference;

namespace {

// Gradient fills are drawn through a picture of the gradient; Cairo's own row-by-row fill is the
// reference, and the two may differ by a rounding step only.
class GradientFillTest : public ::testing::Test {
protected:
    // The switch outlives the fixture, so a test that ended on the reference way of drawing would
    // otherwise leave pictures off for the tests after it.
    void TearDown() override { Graphics::setGradientPictures(true); }

    // Places the scene's origin at (30, 25), the middle of the 60 by 50 target, so outlines can be
    // written around (0, 0). The switch keeps the value set here until the next call.
    static std::shared_ptr<BitmapData> draw(const DisplayObject& scene, bool throughPictures, double pixelScale,
                                            std::uint32_t background) {
        Graphics::setGradientPictures(throughPictures);
        auto target = std::make_shared<BitmapData>(60, 50, true, background, pixelScale);
        target->draw(scene, Matrix{1, 0, 0, 1, 30, 25}, nullptr, true);
        return target;
    }
};

std::shared_ptr<VectorShape> gradientShape(GradientType type, double focal, const std::function<void(Graphics&)>& outline) {
    auto shape = std::make_shared<VectorShape>();
    // A half-transparent middle stop, so coverage and alpha meet.
    shape->graphics().beginGradientFill(type, {0xFF2010, 0x30C0FF, 0x104020}, {1, 0.45, 1}, {0, 140, 255},
                                        Graphics::createGradientBox(34, 26, 0.6, -17, -13), focal);
    // The outline has to be drawn between beginGradientFill and endFill to be filled with the
    // gradient.
    outline(shape->graphics());
    shape->graphics().endFill();
    return shape;
}

struct Case {
    std::string name;
    GradientType type;
    double focal;
    std::function<void(Graphics&)> outline;
    Matrix placement;
    double pixelScale;
    std::uint32_t background;
    bool colourEffect;  // drawn in a layer of its own, placed by a device offset
};

}  // namespace

TEST_F(GradientFillTest, PicturesMatchCairosOwnFillWithinARoundingStep) {
    const auto ellipse = [](Graphics& g) { g.drawEllipse(-18, -12, 36, 24); };
    const auto ring = [](Graphics& g) {
        g.drawCircle(0, 0, 16);
        g.drawCircle(3, 1, 7);  // even-odd: a hole
    };
    const auto sliver = [](Graphics& g) {
        g.moveTo(-20, 8);
        g.curveTo(0, -30, 22, 6);
        g.lineTo(-20, 8);
    };
    const Matrix turned = Matrix::fromTransform(1.3, 0.7, 0.9, 0.35, -0.6);
    const Case cases[] = {
        {"linear on a clear target", GradientType::Linear, 0, ellipse, Matrix{}, 1, 0, false},
        {"radial with a focal point over content", GradientType::Radial, 0.7, ring, turned, 1, 0x80336699, false},
        {"linear at pixel scale two", GradientType::Linear, 0, sliver, turned, 2, 0xFF808080, false},
        {"radial reaching past the target's edges", GradientType::Radial, -0.4, ellipse,
         Matrix::fromTransform(2.2, 2.6, 0.3, 21.7, -9.2), 1, 0, false},
        {"radial in a colour-effect layer", GradientType::Radial, 0.2, ring, turned, 2, 0x40FFFFFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto scene = std::make_shared<DisplayContainer>();
        auto shape = gradientShape(c.type, c.focal, c.outline);
        shape->setMatrix(c.placement);
        if (c.colourEffect) {
            ColorTransform tint;
            tint.redMultiplier = 0.5;
            tint.blueOffset = 40;
            shape->setColorTransform(tint);
        }
        scene->addChild(shape);
        auto reference = draw(*scene, false, c.pixelScale, c.background);
        auto pictured = draw(*scene, true, c.pixelScale, c.background);
        // Stored values are compared because the clear and half-clear backgrounds leave faint
        // pixels, where unpremultiplying would blow one step up into several.
        const PictureDifference difference = PictureDifference::betweenStored(*reference, *pictured);
        EXPECT_EQ(difference.pixels, 0);
        EXPECT_LE(difference.largest, 1);
        // The gradient shows at all.
        const BitmapData blank(60, 50, true, c.background, c.pixelScale);
        // Two empty pictures would also match, so the reference must differ from the bare
        // background by more than 2 in some channel on over 100 pixels.
        EXPECT_GT(PictureDifference::between(blank, *reference).pixels, 100);
    }
}

TEST_F(GradientFillTest, ShapesOutsideTheTargetDrawNothing) {
    // Shifted by (30, 25), the rectangle starts at (230, 225), far beyond the 60 by 50 target,
    // which must stay fully clear.
    auto shape = gradientShape(GradientType::Linear, 0, [](Graphics& g) { g.drawRect(200, 200, 30, 30); });
    auto target = draw(*shape, true, 1, 0);
    for (int y = 0; y < target->height(); ++y) {
        for (int x = 0; x < target->width(); ++x) ASSERT_EQ(target->getPixel32(x, y), 0u) << x << "," << y;
    }
}

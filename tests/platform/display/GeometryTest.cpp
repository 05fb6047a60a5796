/*
 * Checks the affine matrix and the colour transform on inputs whose results can be worked out by
 * hand: the order of composition, inversion, bounding boxes and the clamping of channels.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"

using namespace boltreef::platform::display;

TEST(MatrixTest, ConcatAppliesThisFirstThenTheOther) {
    Matrix scale{2, 0, 0, 2, 0, 0};
    Matrix move{1, 0, 0, 1, 10, 5};
    // (1, 1) doubles to (2, 2), then moves to (12, 7). Moving first gives (11, 6), which doubles
    // to (22, 12).
    Point p = Matrix::product(scale, move).transformPoint({1, 1});
    EXPECT_DOUBLE_EQ(p.x, 12);
    EXPECT_DOUBLE_EQ(p.y, 7);
    p = Matrix::product(move, scale).transformPoint({1, 1});
    EXPECT_DOUBLE_EQ(p.x, 22);
    EXPECT_DOUBLE_EQ(p.y, 12);
}

TEST(MatrixTest, InvertUndoesARotatedMirroredTransform) {
    Matrix m = Matrix::fromTransform(-2, 3, 0.7, 40, -8);
    Point back = m.inverted().transformPoint(m.transformPoint({3.5, -9}));
    EXPECT_NEAR(back.x, 3.5, 1e-12);
    EXPECT_NEAR(back.y, -9, 1e-12);
}

TEST(MatrixTest, SingularMatrixInvertsToATranslationOnly) {
    Matrix m{0, 0, 0, 0, 5, 6};
    EXPECT_EQ(m.inverted(), (Matrix{1, 0, 0, 1, -5, -6}));
}

TEST(MatrixTest, TransformRectGivesTheBoxOfTheRotatedCorners) {
    // A quarter turn sends (x, y) to (-y, x), so the 10 by 4 box spans x -4..0 and y 0..10.
    Rectangle r = Matrix::fromTransform(1, 1, std::numbers::pi / 2, 0, 0).transformRect({0, 0, 10, 4});
    EXPECT_NEAR(r.left(), -4, 1e-12);
    EXPECT_NEAR(r.top(), 0, 1e-12);
    EXPECT_NEAR(r.width, 4, 1e-12);
    EXPECT_NEAR(r.height, 10, 1e-12);
}

TEST(ColorTransformTest, AppliesMultipliersThenOffsetsAndClamps) {
    ColorTransform ct;
    ct.redMultiplier = 0.5;
    ct.greenOffset = 300;
    ct.blueMultiplier = 0;
    ct.blueOffset = -10;
    // Red 128 halves to 64, green 64 + 300 clamps to 255, blue 0 - 10 clamps to 0.
    EXPECT_EQ(ct.apply(0xFF804020), 0xFF40FF00u);
}

TEST(ColorTransformTest, ConcatIsInnerThenOuter) {
    ColorTransform inner;
    inner.redOffset = 10;
    ColorTransform outer;
    outer.redMultiplier = 2;
    ColorTransform both = inner;
    both.concat(outer);
    // Red 16 + 10 doubles to 52; the other order would give 42.
    EXPECT_EQ(both.apply(0xFF100000), outer.apply(inner.apply(0xFF100000)));
}

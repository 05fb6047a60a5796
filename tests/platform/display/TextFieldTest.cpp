/*
 * Checks that text fields find their fonts, break lines and measure themselves. The tests set text
 * and layout options, then read line counts and widths back from the same field, so each later
 * check builds on the options set before it. The last test also draws the field into bitmaps of
 * two scales.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/display/FontLibrary.h"
#include "platform/display/TextField.h"

using namespace boltreef::platform::display;

TEST(TextFieldTest, FontsAreFoundInTheBuildTree) {
    EXPECT_NE(FontLibrary::instance().face("Comfortaa", false), nullptr) << FontLibrary::instance().directory();
    EXPECT_NE(FontLibrary::instance().face("Comfortaa", true), nullptr);
}

TEST(TextFieldTest, WrapsWordsAndBreaksLinesOnlyWhenMultiline) {
    auto text = std::make_shared<TextField>();
    text->setBoxSize(80, 200);
    text->setText("one two three four five six");
    EXPECT_EQ(text->numLines(), 1);
    text->setWordWrap(true);
    int wrapped = text->numLines();
    EXPECT_GT(wrapped, 2);
    EXPECT_LE(text->textWidth(), 80 - 2 * TextField::GUTTER);
    text->setWordWrap(false);
    // With multiline still off, the line feeds start no new lines.
    text->setText("a\nb\nc");
    EXPECT_EQ(text->numLines(), 1);
    text->setMultiline(true);
    EXPECT_EQ(text->numLines(), 3);
}

TEST(TextFieldTest, AutoSizeFitsTheTextAndMeasuresDoNotDependOnTheOutputScale) {
    auto text = std::make_shared<TextField>();
    TextFormat format;
    format.size = 20;
    format.color = 0xFF0000;
    text->setFormat(format);
    text->setBoxSize(300, 100);
    text->setText("Reef");
    text->setAutoSize(TextAutoSize::Left);
    double width = text->width();
    EXPECT_GT(width, 20);
    EXPECT_LT(width, 300);
    EXPECT_NEAR(text->width(), text->textWidth() + 2 * TextField::GUTTER, 1e-9);

    BitmapData one(100, 40, true, 0, 1), two(100, 40, true, 0, 2);
    one.draw(*text);
    two.draw(*text);
    // Drawing at scale 2 must leave the measured width as it was.
    EXPECT_NEAR(text->width(), width, 1e-9);
    int redOne = 0, redTwo = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Counts by alpha above 128, not by colour, so faint edge pixels are left out.
            redOne += (one.getPixel32(x, y) >> 24) > 128;
            redTwo += (two.getPixel32(x, y) >> 24) > 128;
        }
    }
    EXPECT_GT(redOne, 20);
    EXPECT_NEAR(redOne, redTwo, redOne * 0.35);
}

/*
 * Checks the string helpers with literal inputs and expected results, with no state shared between
 * the tests. The cases centre on the edges: null and empty text, two-byte characters, placeholders
 * without an argument, digits too long for a number. Bad input mostly gives a quiet result such as
 * false, an empty text or nullopt, while mismatched replacement lists raise an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/errors/ContractErrors.h"
#include "common/geometry/Vector2.h"
#include "common/utils/StringUtil.h"

using boltreef::common::utils::StringUtil;

namespace {

TEST(StringUtilTest, TrimAndBlankUseTheEmptyCharacters) {
    struct Case {
        const char* text;
        const char* trimmed;
        bool blank;
    };
    // The no-break space is the byte pair C2 A0 in UTF-8 and é is C3 A9, so trimming has to
    // recognise the whole pair.
    const Case cases[] = {
        {"  a  ", "a", false},
        {"   ", "", true},
        {"", "", true},
        {"\t\r\n\f x y \n", "x y", false},
        {"\u00A0word\u00A0", "word", false},
        {" \u00A0 ", "", true},
        {"caf\u00E9", "caf\u00E9", false},  // other two-byte characters are not trimmed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::trim(c.text), c.trimmed) << '"' << c.text << '"';
        EXPECT_EQ(StringUtil::isBlankString(c.text), c.blank) << '"' << c.text << '"';
    }
    // The cast gives the null pointer a text type; null trims to the empty text.
    EXPECT_EQ(StringUtil::trim(static_cast<const char*>(nullptr)), "");
}

TEST(StringUtilTest, StartsAndEndsWithAreFalseForNothingAndShortTexts) {
    const char* nothing = nullptr;
    // Null does not start even with the empty prefix, which any real text would.
    EXPECT_FALSE(StringUtil::startsWith(nothing, ""));
    EXPECT_FALSE(StringUtil::startsWith(nothing, "a"));
    EXPECT_FALSE(StringUtil::endsWith(nothing, "a"));
    EXPECT_FALSE(StringUtil::startsWith("sh", "shape"));
    EXPECT_TRUE(StringUtil::startsWith(std::string("shape1"), "sh"));
    EXPECT_FALSE(StringUtil::startsWith("Shape1", "sh"));
    EXPECT_TRUE(StringUtil::endsWith("level.xml", ".xml"));
    EXPECT_FALSE(StringUtil::endsWith("ml", ".xml"));
}

TEST(StringUtilTest, FormatReplacesEveryOccurrenceOfEachIndex) {
    EXPECT_EQ(StringUtil::format("{0}-{0}", "x"), "x-x");
    EXPECT_EQ(StringUtil::format("{1} of {0} at {2}", 30, std::string("level"), 0.5), "level of 30 at 0.5");
    // The index is read as a whole number: {10} takes the eleventh argument, not {1} followed by a
    // zero.
    EXPECT_EQ(StringUtil::format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten");
    // Unmatched or malformed placeholders stay as written.
    EXPECT_EQ(StringUtil::format("{1} {} {a} {0", "x"), "{1} {} {a} {0");
    EXPECT_EQ(StringUtil::format("at {0}", boltreef::common::geometry::Vector2(1, 2)), "at Vector2(1, 2)");
}

TEST(StringUtilTest, FirstCharCaseReplaceCharsAndExtractInt) {
    EXPECT_EQ(StringUtil::upperFirstChar("nut"), "Nut");
    EXPECT_EQ(StringUtil::lowerFirstChar("McBolt"), "mcBolt");
    EXPECT_EQ(StringUtil::upperFirstChar(""), "");
    EXPECT_EQ(StringUtil::replaceChars("a<b>&", "<>&", {"&lt;", "&gt;", "&amp;"}), "a&lt;b&gt;&amp;");
    // Two characters to replace but one replacement is an error, even though "b" does not occur in
    // the text.
    EXPECT_THROW(StringUtil::replaceChars("a", "ab", {"x"}), boltreef::common::errors::ArgumentError);
    // The first run of digits counts: reading stops at the underscore and the 3 is ignored.
    EXPECT_EQ(StringUtil::extractInt("level12_3"), 12);
    EXPECT_EQ(StringUtil::extractInt("007"), 7);
    EXPECT_EQ(StringUtil::extractInt("none"), std::nullopt);
    // Twenty nines exceed even an unsigned 64-bit integer; the result is nullopt rather than a
    // wrapped number.
    EXPECT_EQ(StringUtil::extractInt("x99999999999999999999"), std::nullopt);
}

TEST(StringUtilTest, NumbersReadLikeTheirShortestForm) {
    EXPECT_EQ(StringUtil::numberToString(3), "3");
    // The sign of negative zero is dropped.
    EXPECT_EQ(StringUtil::numberToString(-0.0), "0");
    // The double sum is not exactly 0.3, and the text keeps enough digits to tell the two apart.
    EXPECT_EQ(StringUtil::numberToString(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(StringUtil::numberToString(123456789), "123456789");
    EXPECT_EQ(StringUtil::numberToString(1e21), "1e+21");
    EXPECT_EQ(StringUtil::numberToString(1.0 / 0.0), "Infinity");
}

}  // namespace

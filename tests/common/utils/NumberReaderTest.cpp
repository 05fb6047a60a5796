/*
 * Checks how text is turned into numbers, and which text is refused. readReal and the integer
 * readers need the whole text to be one number, while readRealPrefix takes the number at the start
 * and reports how many characters it used. Failure is an empty optional, and a value too large for
 * the type counts as failure, not as infinity or a wrapped number.
 */
#include "common/utils/NumberReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using boltreef::common::utils::NumberReader;

TEST(NumberReaderTest, ReadsTheNumbersDocumentsWrite) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : {Case{"12", 12}, Case{"-0.5", -0.5}, Case{".5", 0.5}, Case{"5.", 5}, Case{"+3", 3},
                          Case{"1e-3", 0.001}, Case{"2.5E+2", 250}, Case{"-0", -0.0}, Case{"0.1", 0.1},
                          Case{"1e-320", 1e-320}}) {
        std::optional<double> read = NumberReader::readReal(c.text);
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(*read, c.value) << c.text;
        // -0.0 compares equal to 0.0, so the sign has to be checked separately.
        EXPECT_EQ(std::signbit(*read), std::signbit(c.value)) << c.text;
    }
}

TEST(NumberReaderTest, RefusesWhatIsNotOneNumber) {
    // Besides malformed text, this covers surrounding spaces, hexadecimal, the names of infinity
    // and NaN, and 1e309, which is beyond the largest double.
    for (const char* text : {"", "+", "-", ".", "+-5", "-+5", " 2", "2 ", "0x8", "inf", "nan", "NaN", "1,5",
                             "12px", "1e", "1e+", "e5", "1e309", "-1e309", "1..2", "--1"}) {
        EXPECT_FALSE(NumberReader::readReal(text).has_value()) << '"' << text << '"';
    }
}

TEST(NumberReaderTest, RoundTripsTheShortestTextOfAnyDouble) {
    for (double value : {0.1, 1.0 / 3, 123456.789, 5e-324, 1.7976931348623157e308, -2.2250738585072014e-308}) {
        char text[64];
        // Seventeen significant digits are enough to identify any double, so reading the text back
        // must give exactly the same value.
        std::snprintf(text, sizeof text, "%.17g", value);
        EXPECT_EQ(NumberReader::readReal(text), value) << text;
    }
    // A long text goes past the stack buffer and still reads exactly.
    std::string longText = "0." + std::string(200, '0') + "1";
    // The 1 follows 200 zeros, which makes it the 201st decimal place.
    EXPECT_EQ(NumberReader::readReal(longText), 1e-201);
}

TEST(NumberReaderTest, PrefixReadsPackedLists) {
    std::size_t length = 0;
    // A number can have only one point, so reading stops before the second one after three
    // characters; the caller can go on from there with ".5".
    EXPECT_EQ(NumberReader::readRealPrefix("1.5.5", length), 1.5);
    EXPECT_EQ(length, 3u);
    // A minus sign also ends the number, since it can begin the next one.
    EXPECT_EQ(NumberReader::readRealPrefix("1-2", length), 1.0);
    EXPECT_EQ(length, 1u);
    EXPECT_EQ(NumberReader::readRealPrefix("3e,4", length), 3.0);  // an 'e' without digits is not an exponent
    EXPECT_EQ(length, 1u);
    EXPECT_FALSE(NumberReader::readRealPrefix("+-5", length).has_value());
    // On failure the length is set to 0 and does not keep the 1 from the call before.
    EXPECT_EQ(length, 0u);
    EXPECT_FALSE(NumberReader::readRealPrefix("1e999 2", length).has_value());
}

TEST(NumberReaderTest, IntegersAreDigitsThatFit) {
    EXPECT_EQ(NumberReader::readInteger("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // The magnitude of the lowest value is one more than the largest positive value, so it cannot
    // be read as a positive number and then negated.
    EXPECT_EQ(NumberReader::readInteger("-9223372036854775808"), std::numeric_limits<std::int64_t>::lowest());
    EXPECT_FALSE(NumberReader::readInteger("9223372036854775808").has_value());
    EXPECT_EQ(NumberReader::readInt("+42"), 42);
    EXPECT_EQ(NumberReader::readInt("-2147483648"), std::numeric_limits<int>::lowest());
    // 2147483648 is one past the largest int; 1e3 is refused although its value is whole, because
    // only digits after an optional sign are accepted.
    for (const char* text : {"2147483648", "1.5", "1e3", "", "-", "+-1", " 1", "0x10"}) {
        EXPECT_FALSE(NumberReader::readInt(text).has_value()) << '"' << text << '"';
    }
}

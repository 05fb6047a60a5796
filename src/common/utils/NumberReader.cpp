/*
 * Reads decimal numbers in two ways. Reals are first measured by a scan of the grammar, and only
 * that stretch is handed to strtod, so forms strtod alone would take, such as hex or "inf", never
 * reach it. Integers are accumulated digit by digit with an overflow test before each step, and
 * the int reader narrows that result. Failure is an empty optional, not an exception.
 */
#include "common/utils/NumberReader.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace boltreef::common::utils {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t countDigits(std::string_view text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - from;
}

// strtod needs a terminated text; numbers in documents are short, so a stack buffer
// serves almost always and the reader allocates nothing. The program never changes
// LC_NUMERIC, so the decimal point is '.'.
double convert(std::string_view number) {
    std::array<char, 128> buffer{};
    // Strictly less, which leaves room for the terminator: at most 127 characters use the buffer.
    if (number.size() < buffer.size()) {
        number.copy(buffer.data(), number.size());
        buffer[number.size()] = '\0';
        return std::strtod(buffer.data(), nullptr);
    }
    std::string copy(number);
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

std::size_t NumberReader::scanReal(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t whole = countDigits(text, i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        fraction = countDigits(text, i + 1);
        // A lone "." has no digits on either side and is no number, while "5." passes with an
        // empty fraction.
        if (whole == 0 && fraction == 0) return 0;
        i += 1 + fraction;
    }
    if (whole == 0 && fraction == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t exponent = countDigits(text, j);
        // An exponent counts only if it has digits; otherwise the number ends before the "e", so
        // "2em" yields length 1.
        if (exponent > 0) i = j + exponent;
    }
    return i;
}

std::optional<double> NumberReader::readRealPrefix(std::string_view text, std::size_t& length) {
    length = 0;
    std::size_t size = scanReal(text);
    if (size == 0) return std::nullopt;
    double value = convert(text.substr(0, size));
    // Overflow such as "1e999" becomes infinity in strtod and is refused here, with length still
    // 0.
    if (!std::isfinite(value)) return std::nullopt;
    length = size;
    return value;
}

std::optional<double> NumberReader::readReal(std::string_view text) {
    std::size_t length = 0;
    std::optional<double> value = readRealPrefix(text, length);
    if (!value || length != text.size()) return std::nullopt;
    return value;
}

std::optional<std::int64_t> NumberReader::readInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    // Accumulate towards the negative side, which holds one more value.
    std::int64_t value = 0;
    constexpr std::int64_t LOWEST = std::numeric_limits<std::int64_t>::lowest();
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        int digit = text[i] - '0';
        // Tests before multiplying, since signed overflow is undefined. Division truncates towards
        // zero, giving the exact bound: at -922337203685477580 a next digit 8 is accepted and 9
        // refused.
        if (value < (LOWEST + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The lowest value has no positive counterpart, so negating it would overflow.
        if (value == LOWEST) return std::nullopt;
        value = -value;
    }
    return value;
}

std::optional<int> NumberReader::readInt(std::string_view text) {
    std::optional<std::int64_t> value = readInteger(text);
    if (!value || *value < std::numeric_limits<int>::lowest() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

}  // namespace boltreef::common::utils

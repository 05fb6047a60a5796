/*
 * Turns numbers into text and back, and trims, recases and fills in strings. Number output picks
 * between fixed and exponent layout by magnitude, then leaves the digits to one of two
 * shortestText builds, chosen by whether the library has floating-point to_chars. The blank test
 * and trim share helpers that measure one empty character at an edge and peel it off until none is
 * left. Text is handled as bytes, and results are new strings.
 */
#include "common/utils/StringUtil.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/errors/ContractErrors.h"

namespace boltreef::common::utils {

namespace {

// Byte length of the empty character at the start of `text`, or 0 when there is none.
std::size_t emptyCharAtStart(std::string_view text) {
    for (auto empty : StringUtil::EMPTY_CHARS) {
        if (text.starts_with(empty)) return empty.size();
    }
    return 0;
}

// Returns a length, not a flag, so that trim knows how many bytes to cut from the end.
std::size_t emptyCharAtEnd(std::string_view text) {
    for (auto empty : StringUtil::EMPTY_CHARS) {
        if (text.ends_with(empty)) return empty.size();
    }
    return 0;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

#ifdef __cpp_lib_to_chars
std::string shortestText(double value, bool scientific) {
    char buffer[64];
    // With no precision given, to_chars writes the fewest digits that read back as the same value.
    // Fixed form is requested only from 1e-6 to below 1e21, which keeps the text well within the
    // buffer.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value,
                                scientific ? std::chars_format::scientific : std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}
#else
// C++ libraries without floating-point to_chars (libc++ 13 of the browser build): take the fewest
// significant digits that read back as the same double, then lay them out as to_chars does.
std::string shortestText(double value, bool scientific) {
    char buffer[64];
    for (int precision = 0; precision <= 16; ++precision) {  // 17 digits always read back exactly
        std::snprintf(buffer, sizeof(buffer), "%.*e", precision, value);
        // 0.1 already passes at precision 0 as "1e-01"; 0.25 needs precision 1, "2.5e-01".
        if (std::strtod(buffer, nullptr) == value) break;
    }
    std::string text(buffer);  // "-d.ddde-XX", the same form to_chars writes for scientific
    if (scientific) return text;
    std::string sign;
    if (text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    auto exponentAt = text.find('e');
    int exponent = std::atoi(text.c_str() + exponentAt + 1);
    std::string digits;
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.') digits += c;
    }
    int count = static_cast<int>(digits.size());
    // The decimal point falls at or after the last digit: 1500 is "1.5e+03", so exponent 3 plus 1
    // is not below its 2 digits.
    if (exponent + 1 >= count) {
        // A whole number: to_chars writes its exact digits, not zero padding.
        std::snprintf(buffer, sizeof(buffer), "%.0f", value);
        return buffer;
    }
    // 0.05 has digits "5" and exponent -2, so one zero goes in after "0.". For 12.5, digits "125"
    // and exponent 1, the return below splits after two digits.
    if (exponent < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    return sign + digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
}
#endif

}  // namespace

std::string StringUtil::numberToString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also -0
    double magnitude = std::fabs(value);
    // Plain digits for everyday magnitudes, exponent form only for the extremes.
    return shortestText(value, magnitude >= 1e21 || magnitude < 1e-6);
}

std::string StringUtil::upperFirstChar(std::string_view text) {
    std::string result(text);
    // Only ASCII letters change, whatever the locale; other bytes and empty text come back as they
    // were.
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

std::string StringUtil::lowerFirstChar(std::string_view text) {
    std::string result(text);
    if (!result.empty() && result[0] >= 'A' && result[0] <= 'Z') result[0] = static_cast<char>(result[0] - 'A' + 'a');
    return result;
}

std::string StringUtil::replaceChars(std::string_view text, std::string_view from, const std::vector<std::string>& to) {
    if (from.size() != to.size()) throw errors::ArgumentError("Replacement lists differ in length");
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // The position in `from` selects the replacement, so of duplicate characters the first
        // wins. Replacements are not scanned again.
        auto index = from.find(c);
        if (index == std::string_view::npos) {
            result += c;
        } else {
            result += to[index];
        }
    }
    return result;
}

bool StringUtil::isBlankString(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = emptyCharAtStart(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    // Empty text counts as blank.
    return true;
}

std::string StringUtil::trim(std::string_view text) {
    while (std::size_t length = emptyCharAtStart(text)) text.remove_prefix(length);
    while (std::size_t length = emptyCharAtEnd(text)) text.remove_suffix(length);
    return std::string(text);
}

std::string StringUtil::formatList(std::string_view pattern, const std::vector<std::string>& args) {
    std::string result;
    result.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            std::size_t end = i + 1;
            while (end < pattern.size() && isDigit(pattern[end])) ++end;
            // Needs at least one digit and a closing brace, so "{}" and "{x}" stay literal.
            if (end > i + 1 && end < pattern.size() && pattern[end] == '}') {
                std::size_t index = 0;
                auto [ptr, error] = std::from_chars(pattern.data() + i + 1, pattern.data() + end, index);
                // An index that overflows or has no argument falls through and is copied as text:
                // "{0}-{2}" with the single argument "a" gives "a-{2}". Inserted arguments go
                // straight to the result, so braces within them are not expanded.
                if (error == std::errc() && index < args.size()) {
                    result += args[index];
                    i = end + 1;
                    continue;
                }
            }
        }
        result += pattern[i++];
    }
    return result;
}

// Reads the first run of digits and ignores any sign before it: "a-12b3" gives 12.
std::optional<long long> StringUtil::extractInt(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && !isDigit(text[start])) ++start;
    if (start == text.size()) return std::nullopt;
    std::size_t end = start;
    while (end < text.size() && isDigit(text[end])) ++end;
    long long value = 0;
    auto [ptr, error] = std::from_chars(text.data() + start, text.data() + end, value);
    // A run too large for long long gives no value rather than a clipped one.
    if (error != std::errc()) return std::nullopt;
    return value;
}

}  // namespace boltreef::common::utils

#include "game/data/NumberText.h"

#include <charconv>
#include <cmath>

namespace boltreef::game::data {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(SPACE);
    return text.substr(first, last - first + 1);
}

// from_chars takes no leading '+'.
std::string_view withoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
    return text;
}

}  // namespace

std::optional<double> NumberText::parseReal(std::string_view text) {
    std::string_view digits = withoutPlus(trimmed(text));
    if (digits.empty()) return std::nullopt;
    double value = 0;
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> NumberText::parseInt(std::string_view text) {
    std::string_view digits = withoutPlus(trimmed(text));
    if (digits.empty()) return std::nullopt;
    int value = 0;
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 10);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace boltreef::game::data

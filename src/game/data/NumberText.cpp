/*
 * Strips surrounding blanks and leaves the number syntax to NumberReader, so whole and real
 * numbers share one rule for padding.
 */
#include "game/data/NumberText.h"

#include "common/utils/NumberReader.h"

namespace boltreef::game::data {

namespace {

// Level and configuration documents may pad numbers (x=" 12.5 ").
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    std::size_t first = text.find_first_not_of(SPACE);
    // Blank text has no first or last character to cut at, so it becomes an empty view.
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(SPACE);
    // For " 12.5 " first is 1 and last is 4, so 4 characters remain.
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<double> NumberText::parseReal(std::string_view text) {
    return common::utils::NumberReader::readReal(trimmed(text));
}

std::optional<int> NumberText::parseInt(std::string_view text) {
    return common::utils::NumberReader::readInt(trimmed(text));
}

}  // namespace boltreef::game::data

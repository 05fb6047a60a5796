/*
 * Turns numbers into record text and back. readInteger builds on readReal, so both trim white
 * space alike, and unreadable text comes back as an empty optional for the caller to report.
 */
#include "game/location/walkthrough/FieldText.h"

#include <cmath>
#include <limits>

#include "common/utils/NumberReader.h"
#include "common/utils/StringUtil.h"

namespace boltreef::game::location::walkthrough {

using common::utils::NumberReader;
using common::utils::StringUtil;

std::string FieldText::ofReal(double value) {
    // The shared number text writes -0 as "0"; the record keeps the sign.
    if (value == 0 && std::signbit(value)) return "-0";
    return StringUtil::numberToString(value);
}

std::optional<double> FieldText::readReal(std::string_view text) {
    const std::string trimmed = StringUtil::trim(text);
    if (trimmed == "NaN") return std::numeric_limits<double>::quiet_NaN();
    return NumberReader::readReal(trimmed);
}

std::optional<int> FieldText::readInteger(std::string_view text) {
    std::optional<double> value = readReal(text);
    // Comparisons with NaN are false, so it would pass the range check below and reach an
    // undefined cast.
    if (!value || std::isnan(*value)) return std::nullopt;
    const double whole = std::trunc(*value);
    // Tested after truncation: 2147483647.9 becomes 2147483647 and fits, 2147483648 does not.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(whole);
}

}  // namespace boltreef::game::location::walkthrough

#include "common/utils/StringUtil.h"

#include <charconv>
#include <cmath>

namespace boltreef::common::utils {

std::string StringUtil::numberToString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also -0
    char buffer[64];
    double magnitude = std::fabs(value);
    // Plain digits for everyday magnitudes, exponent form only for the extremes.
    auto format = (magnitude >= 1e21 || magnitude < 1e-6) ? std::chars_format::scientific : std::chars_format::fixed;
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, format);
    return std::string(buffer, result.ptr);
}

}  // namespace boltreef::common::utils

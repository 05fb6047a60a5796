#pragma once
#include <string>

namespace boltreef::common::utils {

// Text helpers.
class StringUtil {
public:
    StringUtil() = delete;

    // Shortest text that reads back as the same number: "3", "0.5", "-1.25", "1e+21", "NaN".
    static std::string numberToString(double value);
};

}  // namespace boltreef::common::utils

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace boltreef::game::location::walkthrough {

// How walkthrough records write their values: integers in decimal, reals in the shortest
// decimal form that reads back to the same double ("640", "616.1164194745592"), true/false.
class FieldText {
public:
    FieldText() = delete;

    static std::string ofReal(double value);
    static std::string ofInteger(std::int64_t value) { return std::to_string(value); }
    static std::string ofBoolean(bool value) { return value ? "true" : "false"; }

    // Decimal numbers, "NaN" (a cannon field never set), surrounding white space ignored.
    static std::optional<double> readReal(std::string_view text);
    // A number that fits an int, truncated toward zero ("612.9" gives 612).
    static std::optional<int> readInteger(std::string_view text);
    static bool readBoolean(std::string_view text) { return text == "true"; }
};

}  // namespace boltreef::game::location::walkthrough

#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace boltreef::common::utils {

// The one reader of decimal numbers in outside text (symbol and path data, level and
// configuration documents, records, the command line), the same on every build: libc++ 13
// of the web build has no floating-point from_chars, and the readers must agree on what a
// number is.
//
// A number is: an optional sign, digits with an optional fraction (or a fraction alone),
// an optional exponent; "12", "-0.5", ".5", "5.", "+3", "1e-3". Not numbers: "", "+-5",
// " 2", "0x8", "inf", "nan", "1,5", "12px". Results are correctly rounded and finite.
class NumberReader {
public:
    NumberReader() = delete;

    // The whole text must be one number.
    static std::optional<double> readReal(std::string_view text);
    // Whole decimal numbers (sign and digits only) that fit the type.
    static std::optional<std::int64_t> readInteger(std::string_view text);
    static std::optional<int> readInt(std::string_view text);

    // The longest number at the start of the text, for packed lists such as path data
    // ("1.5.5" is 1.5 then .5; "1-2" is 1 then -2). `length` receives the characters read;
    // none (and length 0) when no number starts there or it is not finite.
    static std::optional<double> readRealPrefix(std::string_view text, std::size_t& length);

    // Characters of the number at the start of the text by the grammar above (0: none).
    static std::size_t scanReal(std::string_view text);
};

}  // namespace boltreef::common::utils

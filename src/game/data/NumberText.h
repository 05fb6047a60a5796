#pragma once
#include <optional>
#include <string_view>

namespace boltreef::game::data {

// Numbers as the game's documents write them: one number as NumberReader reads it,
// surrounded by optional white space. Anything else (empty text, "12px", "1,5", "nan",
// "+-5") is no number.
class NumberText {
public:
    static std::optional<double> parseReal(std::string_view text);
    // Whole decimal numbers that fit an int; "1.5" is not one.
    static std::optional<int> parseInt(std::string_view text);
};

}  // namespace boltreef::game::data

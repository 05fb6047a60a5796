#pragma once
#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace boltreef::common::utils {

// Text helpers. Texts are UTF-8; "nothing" is a null `const char*`.
class StringUtil {
public:
    StringUtil() = delete;

    // Space, tab, carriage return, line feed, form feed and the no-break space (U+00A0).
    static constexpr std::array<std::string_view, 6> EMPTY_CHARS{" ", "\t", "\r", "\n", "\f", "\u00A0"};

    // Shortest text that reads back as the same number: "3", "0.5", "-1.25", "1e+21", "NaN".
    static std::string numberToString(double value);

    // False for nothing, or when the text is shorter than the other argument.
    static bool startsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool startsWith(const char* text, std::string_view prefix) {
        return text != nullptr && startsWith(std::string_view(text), prefix);
    }
    static bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool endsWith(const char* text, std::string_view suffix) {
        return text != nullptr && endsWith(std::string_view(text), suffix);
    }

    // Case of the first character (ASCII letters; anything else is left as it is).
    static std::string upperFirstChar(std::string_view text);
    static std::string lowerFirstChar(std::string_view text);

    // Every character of `from` found in the text becomes the text at the same index of `to`.
    // `from` and `to` must be of the same length (ArgumentError otherwise).
    static std::string replaceChars(std::string_view text, std::string_view from, const std::vector<std::string>& to);

    // True when every character is one of EMPTY_CHARS; the empty text is blank.
    static bool isBlankString(std::string_view text);
    // EMPTY_CHARS removed from both ends; nothing gives "".
    static std::string trim(std::string_view text);
    static std::string trim(const char* text) { return text == nullptr ? std::string() : trim(std::string_view(text)); }

    // Replaces each {index} with the argument at that index (from 0). Placeholders
    // without an argument are left as they are. Numbers are written as numberToString does.
    template <class... Args>
    static std::string format(std::string_view pattern, const Args&... args) {
        return formatList(pattern, {toText(args)...});
    }
    static std::string formatList(std::string_view pattern, const std::vector<std::string>& args);

    // The value of the first run of decimal digits; none when there is no digit or it overflows.
    static std::optional<long long> extractInt(std::string_view text);

    // The text form of a value for format(): texts as they are, numbers, booleans, or toString().
    template <class T>
    static std::string toText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return numberToString(static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return value == nullptr ? "null" : std::string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return value.toString();
        }
    }
};

}  // namespace boltreef::common::utils

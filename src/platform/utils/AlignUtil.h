#pragma once
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"

namespace boltreef::platform::utils {

// Moves an object so that its bounds in its parent line up with a rectangle there.
class AlignUtil {
public:
    AlignUtil() = delete;

    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view RIGHT = "right";
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view BOTTOM = "bottom";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view NONE = "none";

    // horizontal: "left", "center", "right" or "none"; vertical: "top", "center",
    // "bottom" or "none" ("none" keeps that axis). Any other text: ArgumentError.
    static void align(display::DisplayObject& object, const display::Rectangle& rect, std::string_view horizontal,
                      std::string_view vertical);
    static void alignCenter(display::DisplayObject& object, const display::Rectangle& rect) {
        align(object, rect, CENTER, CENTER);
    }
};

}  // namespace boltreef::platform::utils

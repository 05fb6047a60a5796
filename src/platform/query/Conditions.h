#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"

namespace boltreef::platform::query {

using DisplayItem = std::shared_ptr<display::DisplayObject>;

// Conditions for Query::where. typeIs, nameIs and namePrefixIs work on any
// pointer-like item; a null item never matches.

// The item is a U or derives from it.
template <class U>
auto typeIs() {
    return [](const auto& item) { return item != nullptr && dynamic_cast<const U*>(&*item) != nullptr; };
}

// The item's name equals `name` exactly.
inline auto nameIs(std::string name) {
    return [name = std::move(name)](const auto& item) { return item != nullptr && item->name() == name; };
}

// The item's name begins with `prefix` (case-sensitive).
inline auto namePrefixIs(std::string prefix) {
    return [prefix = std::move(prefix)](const auto& item) {
        return item != nullptr && std::string_view(item->name()).starts_with(prefix);
    };
}

// An animated clip with more than one frame.
bool isAnimation(const DisplayItem& item);

}  // namespace boltreef::platform::query

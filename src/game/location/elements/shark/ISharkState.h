#pragma once
#include <optional>

#include "common/geometry/Vector2.h"

namespace boltreef::game::location::elements::shark {

// A shark state that reacts to an impact (a solid contact, at a point when there is one).
class ISharkState {
public:
    virtual ~ISharkState() = default;
    virtual void processContact(const std::optional<common::geometry::Vector2>& point) = 0;
};

}  // namespace boltreef::game::location::elements::shark

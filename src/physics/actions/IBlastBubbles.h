#pragma once

#include "common/geometry/Vector2.h"

namespace boltreef::physics::actions {

// Implemented by the level's air-bubble controller (an element added to the engine), so an explosion
// can ask it for a burst of bubbles without the physics layer knowing the game.
class IBlastBubbles {
public:
    virtual ~IBlastBubbles() = default;
    // `count` bubbles at random points within `radius` pixels of `center`, their scale spread by
    // `scaleSpread` above the controller's minimum bubble scale.
    virtual void addBlastBubbles(const common::geometry::Vector2& center, double radius, int count,
                                 double scaleSpread) = 0;
};

}  // namespace boltreef::physics::actions

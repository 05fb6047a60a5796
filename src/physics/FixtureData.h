#pragma once

#include "physics/ShapeTag.h"

namespace boltreef::physics {

// What a fixture's user data points at. Owned by the PhysicsBody, then by the world's destruction
// queue until the engine body is gone, so contact dispatch can read it during the step after disposal.
struct FixtureData {
    ShapeTag tag;
};

}  // namespace boltreef::physics

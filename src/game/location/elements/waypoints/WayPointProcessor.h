/*
 * Declares the collectible processor for way points, which adds only its constructor arguments to
 * the base.
 */
#pragma once
#include "game/location/elements/waypoints/CollectibleProcessor.h"

namespace boltreef::game::location::elements::waypoints {

class WayPointProcessor : public CollectibleProcessor {
public:
    WayPointProcessor();
};

}  // namespace boltreef::game::location::elements::waypoints

/*
 * Sets up the general collectible processor for way points: picture names, vanishing clip, tag and
 * a collect handler instantiated for WayPointAction.
 */
#include "game/location/elements/waypoints/WayPointProcessor.h"

#include "game/location/Tag.h"
#include "game/location/elements/waypoints/WayPointAction.h"

namespace boltreef::game::location::elements::waypoints {

WayPointProcessor::WayPointProcessor()
    : CollectibleProcessor("McWayPoint", "McWayPointAnim", WayPointAction::HIDING, Tag::WAY_POINT, &collect<WayPointAction>) {}

}  // namespace boltreef::game::location::elements::waypoints

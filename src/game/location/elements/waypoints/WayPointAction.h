#pragma once
#include "game/location/elements/waypoints/CollectAction.h"

namespace boltreef::game::location::elements::waypoints {

class WayPointAction : public CollectAction {
public:
    static constexpr const char* HIDING = "McWayPointHiding";
    explicit WayPointAction(std::shared_ptr<ActorEntity> wayPoint) : CollectAction(std::move(wayPoint), HIDING) {}

protected:
    // Several way points taken at once chime once.
    void playSound() override;
};

}  // namespace boltreef::game::location::elements::waypoints

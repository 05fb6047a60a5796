#include "game/location/elements/waypoints/CollectAction.h"

#include "engine/scene/VectorLayer.h"
#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/components/EntityRemover.h"
#include "game/location/elements/waypoints/PointsRenderer.h"

namespace boltreef::game::location::elements::waypoints {

void CollectAction::execute() {
    GameLocation& level = loc();
    const int points = appData().gameplayConfig().waypointPoints;
    playSound();
    level.wayPointsCount += 1;
    level.scorePoints += points;
    auto label = std::make_shared<PointsRenderer>(points);
    label->setLayer(level.foreLayer);
    label->setPosition(collectible_->position());
    level.engine->addComponent(label);
    collectible_->setState(std::make_shared<components::EntityRemover>(hidingGraphic_));
}

}  // namespace boltreef::game::location::elements::waypoints

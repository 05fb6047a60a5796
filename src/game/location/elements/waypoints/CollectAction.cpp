/*
 * Performs the collecting of one item: sound, counters, score label and removal. It prefers the
 * label and remover prepared with the item and builds whichever is missing. The item's removal
 * starts last, by giving it the remover as its state.
 */
#include "game/location/elements/waypoints/CollectAction.h"

#include "engine/scene/VectorLayer.h"
#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/components/EntityRemover.h"
#include "game/location/elements/waypoints/CollectionParts.h"
#include "game/location/elements/waypoints/PointsRenderer.h"

namespace boltreef::game::location::elements::waypoints {

void CollectAction::execute() {
    GameLocation& level = loc();
    const int points = appData().gameplayConfig().waypointPoints;
    playSound();
    level.wayPointsCount += 1;
    level.scorePoints += points;
    // Made with the collectible, when it has them; a collectible made otherwise gets new ones.
    std::shared_ptr<CollectionParts> parts = collectible_->getComponentByType<CollectionParts>();
    std::shared_ptr<PointsRenderer> label = parts ? parts->takeLabel() : nullptr;
    // Covers both an item without prepared parts and parts that no longer hold a label.
    if (!label) label = std::make_shared<PointsRenderer>(points);
    label->setLayer(level.foreLayer);
    label->setPosition(collectible_->position());
    // The label joins the engine, not the collectible, so it can go on rising after the
    // collectible is removed.
    level.engine->addComponent(label);
    std::shared_ptr<components::EntityRemover> remover = parts ? parts->takeRemover() : nullptr;
    collectible_->setState(remover ? std::move(remover) : std::make_shared<components::EntityRemover>(std::string(hidingGraphic_)));
}

}  // namespace boltreef::game::location::elements::waypoints

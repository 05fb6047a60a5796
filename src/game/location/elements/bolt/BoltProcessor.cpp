/*
 * Places the static bolt and decides when the nut has reached it. A contact between the player tag
 * and the basket tag removes the nut, notes the tick and gives the bolt its NutOnBoltState, which
 * plays out the win.
 */
#include "game/location/elements/bolt/BoltProcessor.h"

#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/Tag.h"
#include "game/location/elements/bolt/NutOnBoltState.h"
#include "physics/ContactListener.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::bolt {

void BoltProcessor::process(pugi::xml_node item) {
    // Several bolts share one handler; a second registration would handle the same contact twice.
    runOnce(common::events::Callback<>::bind(this, &BoltProcessor::registerWinHandler));
    auto graphic = createTemplate(GRAPHIC, item);
    auto bolt = createEntity(item);
    auto body = createBody(*graphic, &materials().wood, item);
    // The tag goes on the sensor shape alone, so touching the rest of the bolt doesn't win.
    body->setShapeTag(Tag::BASKET, physics::ShapeTag(SENSOR_SHAPE));
    bolt->setBody(body);
    bolt->setRenderer(createRenderer(*graphic));
}

void BoltProcessor::registerWinHandler() {
    // Static: the handler outlives the builder, and lives as long as the world's listener.
    world().getContactListener(Tag::PLAYER, Tag::BASKET)->onBeginContact(common::events::Callback<physics::ContactListener&>(&BoltProcessor::onPlayerInBasket));
}

void BoltProcessor::onPlayerInBasket(physics::ContactListener& contact) {
    auto* nut = dynamic_cast<ActorEntity*>(contact.bodyA()->parent());
    auto* bolt = dynamic_cast<ActorEntity*>(contact.bodyB()->parent());
    // A nut that has left its parent was caught already, so touching a second bolt changes
    // nothing.
    if (nut == nullptr || bolt == nullptr || nut->isDisposed() || nut->parent() == nullptr) return;
    nut->removeSelf();
    // A static handler has no processor to ask, so it takes the current level.
    GameLocation& level = GameLocation::current();
    level.nutCaughtTick = level.engine->currentTick();
    bolt->setState(std::make_shared<NutOnBoltState>());
}

}  // namespace boltreef::game::location::elements::bolt

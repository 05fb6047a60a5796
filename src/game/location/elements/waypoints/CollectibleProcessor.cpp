/*
 * Builds collectibles from level items and routes the player's touches to a handler. The subclass
 * supplies the pictures, the tag and the handler; process runs for an item, while finalize
 * subscribes once for the whole tag. The handler can use collectibleOf to get from a contact back
 * to the touched entity.
 */
#include "game/location/elements/waypoints/CollectibleProcessor.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/data/GameplayConfig.h"
#include "game/location/Tag.h"
#include "game/location/components/EntityRemover.h"
#include "game/location/elements/waypoints/CollectionParts.h"
#include "game/location/elements/waypoints/PointsRenderer.h"
#include "physics/ContactListener.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::waypoints {

void CollectibleProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(graphic_, item);
    auto collectible = createEntity(item);
    auto body = createBody(*graphic, nullptr, item);
    body->setShapeTag(tag_);
    collectible->setBody(body);
    auto picture = location().createAnimation(animation_);
    picture->setCurrentFrame(1);
    picture->play();
    collectible->setRenderer(picture);
    // The label and remover are made now and kept with the collectible, so that CollectAction can
    // take them at the touch instead of building them then.
    auto label = std::make_shared<PointsRenderer>(gameplayConfig().waypointPoints);
    location().engine->nameManager().prepareCounter(label->className());
    collectible->addComponent(std::make_shared<CollectionParts>(std::move(label), components::EntityRemover::prepare(hiding_)));
}

std::shared_ptr<ActorEntity> CollectibleProcessor::collectibleOf(physics::ContactListener& contact) {
    // Only bodyA is looked at, in line with finalize, which names the collectible's tag first and
    // the player's second.
    auto* collectible = dynamic_cast<ActorEntity*>(contact.bodyA()->parent());
    // Null means there is nothing to collect, so callers must check. A disposed entity ends here,
    // and a shared pointer keeps a live one in existence while it is being collected.
    if (collectible == nullptr || collectible->isDisposed()) return nullptr;
    return std::static_pointer_cast<ActorEntity>(collectible->shared_from_this());
}

void CollectibleProcessor::finalize() {
    // One subscription serves all collectibles with this tag, so none is added per item.
    world().getContactListener(tag_, Tag::PLAYER)->onBeginContact(common::events::Callback<physics::ContactListener&>(handler_));
}

}  // namespace boltreef::game::location::elements::waypoints

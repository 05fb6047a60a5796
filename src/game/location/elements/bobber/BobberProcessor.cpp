/*
 * Builds a bobber from a level item: one template gives both its outline and its picture, and a
 * BobberController set as its state supplies the lift.
 */
#include "game/location/elements/bobber/BobberProcessor.h"

#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/Tag.h"
#include "game/location/elements/bobber/BobberController.h"
#include "physics/PhysicsBody.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::bobber {

void BobberProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(graphic_, item);
    auto bobber = createEntity(item);
    bobber->setBody(createBody(*graphic, &materials().bobber, item));
    bobber->setRenderer(createRenderer(*graphic));
    bobber->setDynamic(true);
    bobber->setState(std::make_shared<BobberController>());
    // Goes through the entity's body, so it has to follow setBody.
    bobber->body()->setShapeTag(Tag::DYNAMIC);
    autoRemove(*bobber);
}

}  // namespace boltreef::game::location::elements::bobber

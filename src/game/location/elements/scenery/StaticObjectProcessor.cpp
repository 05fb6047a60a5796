/*
 * Builds a scenery actor from a level item, taking both its body and its picture from one template
 * graphic. process() drops the actor that build() returns, while a derived processor can go on
 * working with it.
 */
#include "game/location/elements/scenery/StaticObjectProcessor.h"

#include "common/errors/ContractErrors.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "physics/PhysicsBody.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::scenery {

std::shared_ptr<ActorEntity> StaticObjectProcessor::build(pugi::xml_node item) {
    // The lookup comes first, so an unknown material name throws before an actor is created.
    const physics::Material* material = materials().find(material_);
    if (material == nullptr) throw common::errors::ItemNotFoundError("Material is not found: " + material_);
    auto graphic = createTemplate(graphic_, item);
    auto actor = createEntity(item);
    actor->setBody(createBody(*graphic, material, item));
    actor->setRenderer(createRenderer(*graphic));
    return actor;
}

void StaticObjectProcessor::process(pugi::xml_node item) { build(item); }

}  // namespace boltreef::game::location::elements::scenery

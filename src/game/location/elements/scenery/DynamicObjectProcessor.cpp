/*
 * Finishes the actor that build returns: makes it dynamic, tags its body and passes it to
 * autoRemove. The tag requires build to supply a body.
 */
#include "game/location/elements/scenery/DynamicObjectProcessor.h"

#include "game/location/ActorEntity.h"
#include "game/location/Tag.h"
#include "physics/PhysicsBody.h"

namespace boltreef::game::location::elements::scenery {

void DynamicObjectProcessor::process(pugi::xml_node item) {
    auto actor = build(item);
    actor->setDynamic(true);
    actor->body()->setShapeTag(Tag::DYNAMIC);
    autoRemove(*actor);
}

}  // namespace boltreef::game::location::elements::scenery

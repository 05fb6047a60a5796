/*
 * Puts a still picture straight into the scene: no actor or body is made, so the renderer itself
 * is given the item's position and rotation.
 */
#include "game/location/elements/scenery/DecorationProcessor.h"

#include "engine/rendering/BitmapSpriteRenderer.h"
#include "engine/scene/VectorScene.h"
#include "game/location/GameLocation.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::scenery {

void DecorationProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(graphic_, item);
    auto renderer = createRenderer(*graphic);
    renderer->setPosition(createPosition(item));
    renderer->setRotation(createRotation(item));
    location().scene->addComponent(renderer);
}

}  // namespace boltreef::game::location::elements::scenery

/*
 * Builds a tappable block from a level item, with its body shaped by one template and its picture
 * taken from a separate animation.
 */
#include "game/location/elements/disobject/DisObjectProcessor.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/disobject/DisObjectIdleState.h"
#include "physics/PhysicsBody.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::disobject {

void DisObjectProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(graphic_, item);
    auto block = createEntity(item);
    block->setBody(createBody(*graphic, &materials().disappear, item));
    auto picture = location().createAnimation(animation_);
    picture->sprite()->setMouseEnabled(true);
    picture->gotoRandomFrame().play();
    block->setRenderer(picture);
    // The renderer is set before the state, which registers for presses on it when initialized and
    // skips this if there is none.
    block->setState(std::make_shared<DisObjectIdleState>(hiding_));
    // Only the dynamic kind can leave its place, so only it is given automatic removal.
    if (dynamic_) {
        block->setDynamic(true);
        autoRemove(*block);
    }
}

}  // namespace boltreef::game::location::elements::disobject

/*
 * Assembles the mill from its template: a wooden body, a picture captured without the hit area, a
 * joint to the world and the idle state. The hit area moves from the template to the renderer's
 * sprite, and the state then receives it to hide it.
 */
#include "game/location/elements/mill/MillProcessor.h"

#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/elements/mill/MillIdleState.h"
#include "physics/PhysicsBody.h"
#include "physics/joints/RevoluteJoint.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::mill {

void MillProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(GRAPHIC, item);
    auto mill = createEntity(item);
    auto body = createBody(*graphic, &materials().wood, item);
    mill->setBody(body);

    // The hit area stays out of the captured picture and rides along inside it, invisible.
    std::shared_ptr<platform::display::DisplayObject> hitArea = graphic->getChildByName(HIT_AREA);
    // The shared pointer held here keeps the hit area alive while it has no parent.
    if (hitArea) graphic->removeChild(hitArea.get());
    auto renderer = createRenderer(*graphic);
    if (hitArea) {
        // The template's own scale (the item's size) stays behind with it.
        hitArea->setX(hitArea->x() * graphic->scaleX());
        // With the template at scale 2, a hit area at 10 with scale 0.5 moves to 20 with scale 1.
        hitArea->setY(hitArea->y() * graphic->scaleY());
        hitArea->setScaleX(hitArea->scaleX() * graphic->scaleX());
        hitArea->setScaleY(hitArea->scaleY() * graphic->scaleY());
        renderer->sprite()->addChild(hitArea);
    }
    mill->setRenderer(renderer);

    mill->setDynamic(true);
    body->setAngularDamping(ANGULAR_DAMPING);
    // Pinned at its centre of mass, the wheel gets no turning force from its own weight.
    mill->addComponent(std::make_shared<physics::joints::RevoluteJoint>(body, nullptr, body->getWorldCenter()));
    mill->setState(std::make_shared<MillIdleState>(hitArea));
}

}  // namespace boltreef::game::location::elements::mill

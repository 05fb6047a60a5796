/*
 * Sets up a skate together with the track it runs on. The body's shape comes from one template and
 * the picture from another, and the prismatic joint added at the end is what SkateController later
 * finds and drives.
 */
#include "game/location/elements/skate/SkateProcessor.h"

#include "common/geometry/Vector2.h"
#include "engine/core/Engine.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/LevelModel.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LocationTemplates.h"
#include "game/location/elements/skate/SkateController.h"
#include "physics/PhysicsBody.h"
#include "physics/joints/PrismaticJoint.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::skate {

using common::geometry::Vector2;

void SkateProcessor::process(pugi::xml_node item) {
    // Always drawn at its own size and facing: the item's w, h and f do not apply.
    auto graphic = LocationTemplates::instantiate(GRAPHIC);
    LocationTemplates::stopAll(*graphic);
    auto skate = createEntity(item);
    auto body = createBody(*graphic, &materials().skate, item);
    skate->setBody(body);
    auto picture = LocationTemplates::instantiate(PICTURE);
    LocationTemplates::stopAll(*picture);
    skate->setRenderer(createRenderer(*picture));
    skate->setState(std::make_shared<SkateController>());
    skate->setDynamic(true);

    const data::LevelModel& model = *location().levelModel;
    const Vector2 start(skate->position()->x, skate->position()->y);
    // Each offset is optional and counts as 0 when missing, so endPointX alone gives a horizontal
    // track.
    const Vector2 end(start.x + model.optionalRealAttribute(item, "endPointX").value_or(0),
                      start.y + model.optionalRealAttribute(item, "endPointY").value_or(0));
    // A unit vector from the end back to the start: a start of (100, 50) and an offset of (200, 0)
    // give the end (300, 50) and the axis (-1, 0).
    const Vector2 axis = Vector2(start.x - end.x, start.y - end.y).normalized();
    // The joint must hold the same body as the actor, since the controller recognizes its own
    // joint by comparing the two.
    location().engine->addComponent(
        std::make_shared<physics::joints::PrismaticJoint>(nullptr, body, Vector2(), axis, start, start, end));
}

}  // namespace boltreef::game::location::elements::skate

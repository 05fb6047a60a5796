/*
 * Builds a crab from a level item: a body and picture from the template, a prismatic joint along
 * the template's track, and a separate picture of the track itself. The track is taken out of the
 * template, placed in the world by trackOf(), and its two end points then define the joint that
 * CrabIdleState drives.
 */
#include "game/location/elements/crab/CrabProcessor.h"

#include "common/errors/ContractErrors.h"
#include "common/geometry/MathUtil.h"
#include "engine/core/Engine.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/crab/CrabIdleState.h"
#include "physics/PhysicsBody.h"
#include "physics/joints/PrismaticJoint.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::crab {

using common::geometry::Vector2;

CrabProcessor::Track CrabProcessor::trackOf(platform::display::DisplayObject& track, double x, double y, double rotation) {
    // A track that is not a container ends in the same error as one without the points.
    auto* container = dynamic_cast<platform::display::DisplayContainer*>(&track);
    auto p1 = container ? container->getChildByName("p1") : nullptr;
    auto p2 = container ? container->getChildByName("p2") : nullptr;
    if (!p1 || !p2) throw common::errors::GameError("The crab's track has no points p1 and p2");
    // The item's position is added to the template's own offset (10 in the template and an item at
    // 200 give 210), while the rotation replaces the template's. The matrix is read only after
    // these changes, so the points come out placed.
    track.setX(track.x() + x);
    track.setY(track.y() + y);
    track.setRotation(common::geometry::MathUtil::radiansToDegrees(rotation));
    const auto a = track.matrix().transformPoint({p1->x(), p1->y()});
    const auto b = track.matrix().transformPoint({p2->x(), p2->y()});
    return {Vector2(a.x, a.y), Vector2(b.x, b.y)};
}

void CrabProcessor::process(pugi::xml_node item) {
    // Looked up first, so an unknown material throws before an entity is made.
    const physics::Material* material = materials().find(material_);
    if (material == nullptr) throw common::errors::ItemNotFoundError("Material is not found: " + material_);
    auto crab = createEntity(item);
    auto graphic = createTemplate(graphic_, item);
    std::shared_ptr<platform::display::DisplayObject> track = graphic->getChildByName(TRACK);
    if (!track) throw common::errors::GameError("Template has no track: " + graphic_);
    // Removed before the body and renderer are made, so that the track does not become part of the
    // crab.
    graphic->removeChild(track.get());
    auto body = createBody(*graphic, material, item);
    crab->setBody(body);
    crab->setRenderer(createRenderer(*graphic));
    crab->setDynamic(true);

    // This call also moves the track object itself, and the picture captured below relies on that.
    const Track ends = trackOf(*track, crab->position()->x, crab->position()->y, crab->rotation()->value);
    // A unit vector from p2 to p1: ends (100, 50) and (40, 50) give (1, 0).
    Vector2 axis(ends.p1.x - ends.p2.x, ends.p1.y - ends.p2.y);
    axis.normalizeSelf();
    auto joint = std::make_shared<physics::joints::PrismaticJoint>(nullptr, body, Vector2(), axis, ends.p1,
                                                                   body->getWorldCenter(), ends.p2);
    crab->setState(std::make_shared<CrabIdleState>(joint, direction_));
    location().engine->addComponent(joint);
    // The track shows where the crab can walk: drawn once, behind the pieces.
    auto trackPicture = engine::rendering::BitmapSpriteRenderer::captureSprite(*track);
    trackPicture->setLayer(location().backLayer);
    crab->addComponent(trackPicture);
}

}  // namespace boltreef::game::location::elements::crab

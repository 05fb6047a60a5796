/*
 * Builds a pin from a level item: one actor carries the picture and the joints, while the bodies
 * found under the point are regrouped, made dynamic and tied together through that actor's
 * components.
 */
#include "game/location/elements/joints/DefJointProcessor.h"

#include "common/geometry/Vector2.h"
#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/location/ActorEntity.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "physics/joints/RevoluteJoint.h"
#include "physics/joints/WeldJoint.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::joints {

using common::geometry::Vector2;

void DefJointProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(GRAPHIC, item);
    auto mark = graphic->getChildByName(EDITOR_MARK);
    auto position = createPosition(item);
    // The mark's offset is added as it stands: an item at (100, 50) with its mark at (3, -2) pins
    // at (103, 48).
    const Vector2 pin(position->x + (mark ? mark->x() : 0), position->y + (mark ? mark->y() : 0));

    auto pinActor = createEntity(item);
    pinActor->setRenderer(createRenderer(*graphic));

    const physics::PhysicsWorld::BodyList bodies =
        world().getBodiesAtPoint(pin, [](const physics::PhysicsBody& body) { return canBeJoined(body); });
    if (bodies.empty()) return;
    const int group = world().getNextNegativeGroup();
    std::shared_ptr<physics::PhysicsBody> first;
    for (const auto& body : bodies) {
        body->setCollisionGroup(group);
        if (auto* actor = dynamic_cast<ActorEntity*>(body->parent())) actor->setDynamic(true);
        const Vector2 centre = body->getWorldCenter();
        const double dx = centre.x - pin.x, dy = centre.y - pin.y;
        // The centre is moved before the joint is built on the body. An offset of (0.6, 0.6) gives
        // 0.72 and snaps; (1, 0) gives 1 and stays.
        if (dx * dx + dy * dy < SNAP_DISTANCE_SQUARED) body->setWorldCenter(pin);
        if (!first) {
            first = body;
            pinActor->addComponent(std::make_shared<physics::joints::RevoluteJoint>(nullptr, body, pin));
        } else {
            // Three bodies thus get one revolute joint and two welds.
            pinActor->addComponent(std::make_shared<physics::joints::WeldJoint>(body, first, pin));
        }
    }
}

}  // namespace boltreef::game::location::elements::joints

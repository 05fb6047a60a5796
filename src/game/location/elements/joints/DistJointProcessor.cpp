/*
 * Turns a level item into a springy link: the template is placed as the item says, its two end
 * markers are mapped to world points, and the bodies found there are joined. The joint and its
 * renderer live on a plain entity, which enters the engine last.
 */
#include "game/location/elements/joints/DistJointProcessor.h"

#include "common/geometry/Vector2.h"
#include "engine/components/Position.h"
#include "engine/components/Rotation.h"
#include "engine/core/Entity.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/joints/ThreadRenderer.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "physics/joints/DistanceJoint.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::joints {

using common::geometry::Vector2;

void DistJointProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(GRAPHIC, item);
    const auto position = createPosition(item);
    graphic->setPosition(position->x, position->y);
    graphic->setRotation(createRotation(item)->degrees());
    auto endOf = [&graphic](const char* name) {
        auto point = graphic->getChildByName(name);
        const platform::display::Point local{point ? point->x() : 0, point ? point->y() : 0};
        // The matrix carries the position and rotation set above, so those must come first: at
        // (100, 50), turned 90 degrees and unscaled, a marker at (10, 0) lands on (100, 60).
        const platform::display::Point stage = graphic->matrix().transformPoint(local);
        return Vector2(stage.x, stage.y);
    };
    const Vector2 end1 = endOf("p1"), end2 = endOf("p2");
    auto body1 = world().getBodyAtPoint(end1);
    auto body2 = world().getBodyAtPoint(end2);

    auto thread = std::make_shared<engine::core::Entity>();
    if ((body1 || body2) && body1 != body2) {
        auto joint = std::make_shared<physics::joints::DistanceJoint>(body1, end1, body2, end2);
        joint->setDampingRatio(DAMPING_RATIO);
        joint->setFrequency(FREQUENCY);
        auto renderer = std::make_shared<ThreadRenderer>(joint);
        renderer->setLayer(location().middleLayer);
        // The joint goes in before its renderer, whose update takes a missing box joint for the
        // joint's end and starts the fade.
        thread->addComponent(joint);
        thread->addComponent(renderer);
    }
    location().engine->addComponent(thread);
}

}  // namespace boltreef::game::location::elements::joints

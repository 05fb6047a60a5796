/*
 * Builds a Box2D prismatic joint between the joint body and the pin body. The limited form needs
 * all three optional points and takes its line from them, ignoring anchor_ and axis_; if one is
 * missing, the others are merely stored and the slider is free.
 */
#include "physics/joints/PrismaticJoint.h"

#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_world.h>

#include "common/errors/ContractErrors.h"
#include "physics/PhysicsWorld.h"

namespace boltreef::physics::joints {

PrismaticJoint::PrismaticJoint(BodyPtr pinBody, BodyPtr jointBody, const Vector2& anchor, const Vector2& axis,
                               std::optional<Vector2> leftLimit, std::optional<Vector2> bodyPinPoint,
                               std::optional<Vector2> rightLimit)
    : JointBase(pinBody, jointBody),
      pinBody_(std::move(pinBody)),
      jointBody_(std::move(jointBody)),
      anchor_(anchor),
      axis_(axis),
      leftLimit_(leftLimit),
      bodyPinPoint_(bodyPinPoint),
      rightLimit_(rightLimit) {
    b2PrismaticJointDef definition;
    if (leftLimit_ && bodyPinPoint_ && rightLimit_) {
        // In the free form a null joint body stands for the ground body; the limited form refuses
        // it.
        if (!jointBody_) throw common::errors::NullPointerError("Prismatic joint with limits needs a joint body");
        const b2Vec2 left = world().toBoxVector(*leftLimit_);
        const b2Vec2 right = world().toBoxVector(*rightLimit_);
        const b2Vec2 pin = world().toBoxVector(*bodyPinPoint_);
        const float fullLength = (left - right).Length();
        const float pinOffset = (left - pin).Length();
        b2Vec2 direction = left - right;
        direction.Normalize();
        // The joint body is Box2D's body A, and translation measures body B relative to A, so
        // moving the joint body towards the left limit makes the translation negative.
        definition.Initialize(boxBodyOf(jointBody_), boxBodyOf(pinBody_), pin, direction);
        definition.enableLimit = true;
        // Translation is 0 at the pin point, taken to lie between the limits. With left at 0,
        // right at 10 and pin at 4, the range is -4 (left limit) to 6 (right limit).
        definition.lowerTranslation = -pinOffset;
        definition.upperTranslation = fullLength - pinOffset;
    } else {
        definition.Initialize(boxBodyOf(jointBody_), boxBodyOf(pinBody_), world().toBoxVector(anchor_),
                              world().toBoxVector(axis_));
    }
    world().assertUnlocked("Creating a joint");
    setBoxJoint(world().boxWorld().CreateJoint(&definition));
}

b2PrismaticJoint* PrismaticJoint::prismaticJoint() const { return static_cast<b2PrismaticJoint*>(boxJoint()); }

void PrismaticJoint::onInitialize() {
    JointBase::onInitialize();
    followBodies(pinBody_, jointBody_);
}

}  // namespace boltreef::physics::joints

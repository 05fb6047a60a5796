/*
 * Fixes two bodies to each other with a Box2D weld joint, keeping the relative angle they have at
 * construction.
 */
#include "physics/joints/WeldJoint.h"

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include "physics/PhysicsWorld.h"

namespace boltreef::physics::joints {

WeldJoint::WeldJoint(BodyPtr bodyA, BodyPtr bodyB, const Vector2& anchor)
    : JointBase(bodyA, bodyB), bodyA_(std::move(bodyA)), bodyB_(std::move(bodyB)) {
    b2WeldJointDef definition;
    definition.Initialize(boxBodyOf(bodyA_), boxBodyOf(bodyB_), world().toBoxVector(anchor));
    // Box2D cannot create joints while the world is stepping, so this check comes before
    // CreateJoint.
    world().assertUnlocked("Creating a joint");
    setBoxJoint(world().boxWorld().CreateJoint(&definition));
}

}  // namespace boltreef::physics::joints

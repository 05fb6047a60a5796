/*
 * Holds two anchors apart at a set length through a Box2D distance joint. The constructor makes it
 * rigid; later changes of length, frequency or damping ratio go through applySpring, which
 * rewrites stiffness, damping and length bounds together. onInitialize starts following the two
 * bodies.
 */
#include "physics/joints/DistanceJoint.h"

#include <cfloat>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_world.h>

#include "physics/PhysicsWorld.h"

namespace boltreef::physics::joints {

DistanceJoint::DistanceJoint(BodyPtr bodyA, const Vector2& anchorA, BodyPtr bodyB, const Vector2& anchorB)
    : JointBase(bodyA, bodyB), bodyA_(std::move(bodyA)), bodyB_(std::move(bodyB)) {
    b2DistanceJointDef definition;
    // The parameters were moved from in the initializer list, so the bodies must be read from the
    // members.
    definition.Initialize(boxBodyOf(bodyA_), boxBodyOf(bodyB_), world().toBoxVector(anchorA),
                          world().toBoxVector(anchorB));
    definition.minLength = definition.length;
    definition.maxLength = definition.length;
    // Box2D creates no joint during a step and setBoxJoint dereferences the result, so this check
    // has to come first.
    world().assertUnlocked("Creating a joint");
    setBoxJoint(world().boxWorld().CreateJoint(&definition));
}

b2DistanceJoint* DistanceJoint::distanceJoint() const { return static_cast<b2DistanceJoint*>(boxJoint()); }

double DistanceJoint::jointLength() const {
    return distanceJoint() ? world().fromBoxUnit(distanceJoint()->GetLength()) : 0.0;
}

void DistanceJoint::setJointLength(double pixels) {
    if (auto* joint = distanceJoint()) {
        joint->SetLength(static_cast<float>(world().toBoxUnit(pixels)));
        applySpring();
    }
}

void DistanceJoint::setFrequency(double hertz) {
    frequency_ = hertz;
    applySpring();
}

void DistanceJoint::setDampingRatio(double ratio) {
    dampingRatio_ = ratio;
    applySpring();
}

void DistanceJoint::applySpring() {
    auto* joint = distanceJoint();
    if (joint == nullptr) return;
    if (frequency_ > 0) {
        float stiffness = 0;
        float damping = 0;
        b2LinearStiffness(stiffness, damping, static_cast<float>(frequency_), static_cast<float>(dampingRatio_),
                          joint->GetBodyA(), joint->GetBodyB());
        joint->SetStiffness(stiffness);
        joint->SetDamping(damping);
        joint->SetMinLength(0);
        joint->SetMaxLength(FLT_MAX);
    } else {
        joint->SetStiffness(0);
        joint->SetDamping(0);
        // Box2D clamps a new minimum to the current maximum, so the maximum is opened first: going
        // from a length of 2 to 5, the minimum would otherwise stick at 2 and leave the joint
        // slack.
        joint->SetMaxLength(FLT_MAX);
        joint->SetMinLength(joint->GetLength());
        joint->SetMaxLength(joint->GetLength());
    }
}

void DistanceJoint::onInitialize() {
    JointBase::onInitialize();
    followBodies(bodyA_, bodyB_);
}

}  // namespace boltreef::physics::joints

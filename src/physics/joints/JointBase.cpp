/*
 * Ties a Box2D joint to the lifetime of a component. A subclass constructor resolves its bodies
 * with boxBodyOf, creates the joint and hands it to setBoxJoint, after which joint_ and the
 * joint's user data point at each other. Both links are cut together on disposal or destruction,
 * and with joint_ null the anchor and reaction getters return zeros.
 */
#include "physics/joints/JointBase.h"

#include <box2d/b2_joint.h>

#include "common/errors/ContractErrors.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"

namespace boltreef::physics::joints {

JointBase::JointBase(const BodyPtr& first, const BodyPtr& second) {
    for (const BodyPtr& body : {first, second}) {
        if (!body) continue;
        if (body->boxBody() == nullptr) throw common::errors::AlreadyDisposedError("Joint body is already disposed");
        // The first body present decides the world; the loop still goes on, so that the second is
        // checked for disposal too.
        if (!world_) world_ = body->worldPtr();
    }
    if (!world_) throw common::errors::GameError("Cannot resolve world");
}

JointBase::~JointBase() {
    if (joint_ != nullptr) {
        // The engine joint may be destroyed only after the next step, so its pointer to this
        // object is cleared before letting go.
        joint_->GetUserData().pointer = 0;
        world_->removeJoint(joint_);
        joint_ = nullptr;
    }
}

b2Body* JointBase::boxBodyOf(const BodyPtr& body) const {
    return body ? body->boxBody() : world_->groundBody();
}

void JointBase::setBoxJoint(b2Joint* joint) {
    joint_ = joint;
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

JointBase::Vector2 JointBase::anchorA() const {
    return joint_ != nullptr ? world_->fromBoxVector(joint_->GetAnchorA()) : Vector2();
}

JointBase::Vector2 JointBase::anchorB() const {
    return joint_ != nullptr ? world_->fromBoxVector(joint_->GetAnchorB()) : Vector2();
}

JointBase::Vector2 JointBase::reactionForce() const {
    if (joint_ == nullptr) return {};
    // Box2D expects the inverse of the time step: a step of 0.02 passes 50.
    return world_->fromBoxVector(joint_->GetReactionForce(static_cast<float>(1.0 / world_->timeStep())));
}

double JointBase::reactionTorque() const {
    if (joint_ == nullptr) return 0;
    return joint_->GetReactionTorque(static_cast<float>(1.0 / world_->timeStep()));
}

void JointBase::followBodies(const BodyPtr& first, const BodyPtr& second) {
    const BodyPtr* ends[] = {&first, second == first ? nullptr : &second};  // one body may sit at both ends
    for (const BodyPtr* body : ends) {
        if (body == nullptr || !*body || (*body)->isDisposed()) continue;
        events().registerEvent((*body)->disposeEvent(), bind(&JointBase::onBodyDisposed));
    }
}

void JointBase::onBodyDisposed() {
    GroupBase* owner = parent();
    if (owner != nullptr && !owner->isDisposed() && !isDisposed()) owner->removeComponent(*this);
}

void JointBase::onDispose() {
    if (joint_ != nullptr) {
        joint_->GetUserData().pointer = 0;
        world_->removeJoint(joint_);
        // Nulling the pointer keeps the destructor from removing the same joint again.
        joint_ = nullptr;
    }
    Component::onDispose();
}

}  // namespace boltreef::physics::joints

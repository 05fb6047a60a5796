#include "game/location/ActorEntity.h"

#include "physics/BodyType.h"
#include "physics/PhysicsBody.h"

namespace boltreef::game::location {

void ActorEntity::dropChild(const std::shared_ptr<engine::core::ElementBase>& child) {
    if (child && child->parent() == this && !isDisposed()) removeComponent(*child);
}

void ActorEntity::setBody(std::shared_ptr<physics::PhysicsBody> body) {
    std::shared_ptr<physics::PhysicsBody> old = std::move(body_);
    body_.reset();
    dropChild(old);
    body_ = std::move(body);
    if (!body_) return;
    if (position_) body_->setPosition(position_);
    if (rotation_) body_->setRotation(rotation_);
    addComponent(body_);
    applyDynamic();
}

void ActorEntity::setState(std::shared_ptr<engine::core::Component> state) {
    std::shared_ptr<engine::core::Component> old = std::move(state_);
    state_.reset();
    dropChild(old);
    state_ = std::move(state);
    if (state_) addComponent(state_);
}

void ActorEntity::setDynamic(bool dynamic) {
    if (dynamic == dynamic_) return;
    dynamic_ = dynamic;
    applyDynamic();
}

void ActorEntity::setFlipped(bool flipped) {
    if (flipped == flipped_) return;
    flipped_ = flipped;
    applyFlipped();
}

void ActorEntity::applyDynamic() {
    if (body_) body_->setType(dynamic_ ? physics::BodyType::DYNAMIC : physics::BodyType::STATIC);
}

void ActorEntity::applyFlipped() {}

}  // namespace boltreef::game::location

/*
 * Holds an actor's body, renderer and state in slots whose components are also children of the
 * entity. Each replacement empties the slot, drops the old child, fills the slot and adds the
 * newcomer. A body or renderer is given the actor's position and rotation before it joins, so
 * those have to be set earlier to be shared.
 */
#include "game/location/ActorEntity.h"

#include <cmath>

#include "engine/rendering/BitmapClipRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "physics/BodyType.h"
#include "physics/PhysicsBody.h"

namespace boltreef::game::location {

void ActorEntity::dropChild(const std::shared_ptr<engine::core::ElementBase>& child) {
    // A component already removed elsewhere, or an actor already disposed, leaves nothing to
    // remove.
    if (child && child->parent() == this && !isDisposed()) removeComponent(*child);
}

void ActorEntity::setBody(std::shared_ptr<physics::PhysicsBody> body) {
    std::shared_ptr<physics::PhysicsBody> old = std::move(body_);
    // Emptied before the removal, so that code run by it finds no body here.
    body_.reset();
    dropChild(old);
    body_ = std::move(body);
    if (!body_) return;
    if (position_) body_->setPosition(position_);
    if (rotation_) body_->setRotation(rotation_);
    addComponent(body_);
    applyDynamic();
}

void ActorEntity::setRenderer(std::shared_ptr<engine::rendering::SpriteRenderer> renderer) {
    std::shared_ptr<engine::rendering::SpriteRenderer> old = std::move(renderer_);
    renderer_.reset();
    if (old && renderer && old->layer()) {
        const int index = old->childIndex();
        std::shared_ptr<engine::scene::VectorLayer> layer = old->layer();
        // The index is set while the new renderer is on no layer, so that it is in place when the
        // layer is joined. This comes before the old picture leaves, while its index still holds.
        renderer->setLayer(nullptr);
        renderer->setChildIndex(index);
        renderer->setLayer(std::move(layer));
    }
    dropChild(old);
    renderer_ = std::move(renderer);
    if (!renderer_) return;
    if (position_) renderer_->setPosition(position_);
    if (rotation_) renderer_->setRotation(rotation_);
    addComponent(renderer_);
    applyDynamic();
    applyFlipped();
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
    if (renderer_) {
        renderer_->setRenderOnFrame(dynamic_);
        if (auto* clip = dynamic_cast<engine::rendering::BitmapClipRenderer*>(renderer_.get())) clip->setSmoothing(true);
    }
    if (body_) body_->setType(dynamic_ ? physics::BodyType::DYNAMIC : physics::BodyType::STATIC);
}

void ActorEntity::applyFlipped() {
    if (!renderer_) return;
    const auto& picture = renderer_->content();
    // Unflipping keeps the size: -1 becomes 1 and 0.5 stays 0.5.
    picture->setScaleX(flipped_ ? -1 : std::abs(picture->scaleX()));
}

}  // namespace boltreef::game::location

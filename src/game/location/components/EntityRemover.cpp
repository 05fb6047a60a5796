/*
 * Turns an actor into a bodiless clip that plays once: entering the state drops the body and swaps
 * the picture, and the clip's completion removes the actor. The clip is either handed in
 * ready-made or created on entry.
 */
#include "game/location/components/EntityRemover.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"

namespace boltreef::game::location::components {

EntityRemover::EntityRemover(std::string graphic, std::shared_ptr<engine::rendering::BitmapClipRenderer> animation)
    : graphic_(std::move(graphic)), animation_(std::move(animation)) {
    // The constructor that takes only a name leaves animation_ null; onInitialize then creates the
    // clip and subscribes, so either way the subscription exists before playback starts.
    if (animation_) listenToAnimation();
}

std::shared_ptr<EntityRemover> EntityRemover::prepare(const std::string& graphic) {
    return std::make_shared<EntityRemover>(graphic, GameLocation::current().prepareAnimation(graphic));
}

void EntityRemover::listenToAnimation() {
    // Bound to this remover's lifetime, which begins when it is made.
    animation_->onPlayComplete(bind(&EntityRemover::onAnimationComplete));
}

void EntityRemover::onInitialize() {
    ActorState::onInitialize();
    ActorEntity& actor = entity();
    actor.setBody(nullptr);
    if (!animation_) {
        animation_ = loc().createAnimation(graphic_);
        listenToAnimation();
    }
    auto animation = replacementAnimation(std::move(animation_), graphic_);
    animation->playForward();
    actor.setRenderer(animation);
}

void EntityRemover::onAnimationComplete() {
    ActorEntity& actor = entity();
    // Something else may have removed the actor while the clip played; with no parent there is
    // nothing left to remove it from.
    if (actor.parent() != nullptr) actor.removeSelf();
}

}  // namespace boltreef::game::location::components

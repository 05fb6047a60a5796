#include "game/location/components/EntityRemover.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"

namespace boltreef::game::location::components {

void EntityRemover::onInitialize() {
    ActorState::onInitialize();
    ActorEntity& actor = entity();
    actor.setBody(nullptr);
    auto animation = loc().createAnimation(graphic_);
    animation->onPlayComplete(bind(&EntityRemover::onAnimationComplete));
    animation->playForward();
    actor.setRenderer(animation);
}

void EntityRemover::onAnimationComplete() {
    ActorEntity& actor = entity();
    if (actor.parent() != nullptr) actor.removeSelf();
}

}  // namespace boltreef::game::location::components

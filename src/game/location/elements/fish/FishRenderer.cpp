#include "game/location/elements/fish/FishRenderer.h"

#include "game/location/ActorEntity.h"
#include "game/location/elements/fish/FishIdleState.h"

namespace boltreef::game::location::elements::fish {

FishRenderer::FishRenderer(std::shared_ptr<platform::display::DisplayContainer> picture) : SpriteRenderer(std::move(picture)) {
    // Fish swim in front of everything: taps go through them.
    sprite()->setMouseChildren(false);
    if (auto clip = std::dynamic_pointer_cast<platform::display::AnimatedClip>(sprite()->getChildByName(TAIL))) {
        tail_ = std::make_unique<TailClip>(std::move(clip));
        tailSpeed_ = std::make_unique<components::ClipSpeedController>(tail_.get());
    }
}

void FishRenderer::onInitialize() {
    SpriteRenderer::onInitialize();
    if (tailSpeed_) addFrameListener(bind(&FishRenderer::beat));
}

void FishRenderer::beat() {
    auto* actor = dynamic_cast<ActorEntity*>(parent());
    auto* state = actor != nullptr ? dynamic_cast<FishIdleState*>(actor->state().get()) : nullptr;
    if (state != nullptr) tailSpeed_->updateFrame(state->animationSpeed());
}

}  // namespace boltreef::game::location::elements::fish

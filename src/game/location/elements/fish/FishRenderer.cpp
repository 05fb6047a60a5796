/*
 * Ties the tail's beat to the fish's swimming: every frame the renderer looks up the state of the
 * actor it hangs under and passes that state's animation speed to the tail controller.
 */
#include "game/location/elements/fish/FishRenderer.h"

#include "game/location/ActorEntity.h"
#include "game/location/elements/fish/FishIdleState.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::fish {

FishRenderer::FishRenderer(std::shared_ptr<const engine::cache::BitmapFrameList> frames)
    : BitmapClipRenderer(std::move(frames)) {
    // Fish swim in front of everything: taps go through them.
    sprite()->setMouseChildren(false);
}

void FishRenderer::onInitialize() {
    BitmapClipRenderer::onInitialize();
    addFrameListener(bind(&FishRenderer::beat));
}

void FishRenderer::beat() {
    auto* actor = dynamic_cast<ActorEntity*>(parent());
    auto* state = actor != nullptr ? dynamic_cast<FishIdleState*>(actor->state().get()) : nullptr;
    // With another kind of parent or state, or with no frames, the tail is left as it is.
    if (state != nullptr && totalFrames() > 0) tail_.updateFrame(state->animationSpeed());
}

}  // namespace boltreef::game::location::elements::fish

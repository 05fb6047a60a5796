/*
 * Keeps the spider's body and picture in step with one flag, on_. activate() flips the flag and
 * plays a single switch animation, forwards for on and backwards for off, and each direction has
 * its own callback to bring the taps back.
 */
#include "game/location/elements/spider/SpiderController.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "physics/PhysicsBody.h"

namespace boltreef::game::location::elements::spider {

void SpiderController::onInitialize() {
    ActorState::onInitialize();
    updateBody();
    enableTaps();
}

void SpiderController::updateBody() {
    entity().setBody(createBody(on_ ? BODY_ON : BODY_OFF, &appData().materials().wood));
}

// Listens to the renderer of the moment, so it has to run again after the picture has been
// replaced.
void SpiderController::enableTaps() {
    if (const auto& picture = entity().renderer()) taps_.listen(events(), *picture);
}

void SpiderController::onTap() { loc().recordAction(std::make_shared<walkthrough::ActivateComponentAction>(*this)); }

void SpiderController::activate() {
    on_ = !on_;
    updateBody();
    taps_.stop(events());
    auto animation = loc().createAnimation(SWITCH_ANIMATION);
    if (on_) {
        animation->setCurrentFrame(1);
        animation->onPlayComplete(bind(&SpiderController::onSwitchedOn));
        animation->playForward();
    } else {
        animation->setCurrentFrame(animation->totalFrames());
        // Played back to its first frame, this animation stays as the picture of the off shape;
        // only the on shape goes over to another one.
        animation->onPlayComplete(bind(&SpiderController::enableTaps));
        animation->playReverse();
    }
    entity().setRenderer(animation);
}

void SpiderController::onSwitchedOn() {
    auto idle = loc().createAnimation(IDLE_ANIMATION);
    idle->play();
    entity().setRenderer(idle);
    // Comes after the new renderer is set; the other way round, the taps would be tied to the
    // finished switch animation.
    enableTaps();
}

}  // namespace boltreef::game::location::elements::spider

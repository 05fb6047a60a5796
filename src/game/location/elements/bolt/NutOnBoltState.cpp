/*
 * Plays the screwing sound and animation on the bolt, then ends the level or pauses the replay.
 * The animation's completion callback picks the ending, and a delayed call carries it out.
 */
#include "game/location/elements/bolt/NutOnBoltState.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/commands/LevelCompleteCommand.h"
#include "media/Sounds.h"

namespace boltreef::game::location::elements::bolt {

void NutOnBoltState::onInitialize() {
    ActorState::onInitialize();
    app().sound().play(media::Sounds::nut_screw);
    ActorEntity& bolt = entity();
    // Drawn in the bolt's place: same layer, same index.
    auto animation = loc().createAnimation(ANIMATION, bolt.renderer() ? bolt.renderer()->layer() : nullptr);
    animation->onPlayComplete(bind(&NutOnBoltState::onAnimationComplete));
    animation->setCurrentFrame(1);
    animation->playForward();
    bolt.setRenderer(animation);
}

void NutOnBoltState::onAnimationComplete() {
    // A replay that has walkthroughCompletesLevel set ends like normal play; without it the engine
    // pauses after 4000 ms.
    if (loc().walkthroughMode && !loc().walkthroughCompletesLevel) {
        addDelayedCall(WALKTHROUGH_PAUSE_DELAY, bind(&NutOnBoltState::pauseReplay));
    } else {
        // Even with a delay of 0 this goes through a delayed call, so the level isn't completed
        // inside the animation's own callback.
        addDelayedCall(COMPLETE_DELAY, bind(&NutOnBoltState::complete));
    }
}

void NutOnBoltState::complete() { commands::LevelCompleteCommand().execute(); }

void NutOnBoltState::pauseReplay() { loc().engine->pause(); }

}  // namespace boltreef::game::location::elements::bolt

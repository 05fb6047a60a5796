/*
 * Runs a lit bomb from fuse to removal. After 200 ms explode() pushes the surrounding bodies,
 * drops the bomb's own body and shows the blast in its place. When that animation ends, the entity
 * leaves the level.
 */
#include "game/location/elements/bomb/BombActiveState.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/data/GameplayConfig.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "media/Sounds.h"
#include "physics/actions/Explosion.h"

namespace boltreef::game::location::elements::bomb {

BombActiveState::BombActiveState(std::shared_ptr<engine::rendering::BitmapClipRenderer> blast) : blast_(std::move(blast)) {}

BombActiveState::~BombActiveState() = default;

void BombActiveState::onInitialize() {
    ActorState::onInitialize();
    addDelayedCall(DELAY, bind(&BombActiveState::explode));
}

void BombActiveState::explode() {
    ActorEntity& bomb = entity();
    app().sound().playRandom(media::Sounds::BOMB);
    const double force = gameplayConfig().bombMaxForce;
    physics::actions::Explosion(loc().world, bomb.position()->toPoint(), [force] { return force; }).execute();
    // From here the entity is just a picture: with no body, nothing can collide with the blast or
    // move it.
    bomb.setBody(nullptr);
    bomb.setDynamic(false);
    bomb.rotation()->value = 0;  // the blast is drawn upright
    // Hands over the animation made in advance; if the constructor got none, one is made from the
    // name.
    auto blast = replacementAnimation(std::move(blast_), BLAST_ANIMATION);
    blast->onPlayComplete(bind(&BombActiveState::onBlastComplete));
    blast->playForward();
    bomb.setRenderer(blast);
}

void BombActiveState::onBlastComplete() {
    ActorEntity& bomb = entity();
    // The bomb may have been taken out of the level while the blast was playing.
    if (bomb.parent() != nullptr) bomb.removeSelf();
}

}  // namespace boltreef::game::location::elements::bomb

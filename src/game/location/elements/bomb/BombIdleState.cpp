/*
 * Keeps a bomb harmless for its first 500 ms and holds its lit state ready, blast animation
 * included.
 */
#include "game/location/elements/bomb/BombIdleState.h"

#include "engine/rendering/BitmapClipRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/bomb/BombActiveState.h"
#include "game/location/Tag.h"
#include "physics/PhysicsBody.h"

namespace boltreef::game::location::elements::bomb {

void BombIdleState::onInitialize() {
    ActorState::onInitialize();
    active_ = std::make_shared<BombActiveState>(loc().prepareAnimation(BombActiveState::BLAST_ANIMATION));
    addDelayedCall(ARMING_DELAY, bind(&BombIdleState::arm));
}

std::shared_ptr<BombActiveState> BombIdleState::takeActiveState() {
    // Moving out leaves active_ empty, so a second call returns a fresh state without a prepared
    // animation.
    std::shared_ptr<BombActiveState> active = std::move(active_);
    return active ? active : std::make_shared<BombActiveState>();
}

void BombIdleState::arm() {
    // The body may be gone by the time the delay ends.
    if (const auto& body = entity().body()) body->setShapeTag(Tag::BOMB);
}

}  // namespace boltreef::game::location::elements::bomb

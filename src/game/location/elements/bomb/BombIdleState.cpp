#include "game/location/elements/bomb/BombIdleState.h"

#include "game/location/ActorEntity.h"
#include "game/location/Tag.h"
#include "physics/PhysicsBody.h"

namespace boltreef::game::location::elements::bomb {

void BombIdleState::onInitialize() {
    ActorState::onInitialize();
    addDelayedCall(ARMING_DELAY, bind(&BombIdleState::arm));
}

void BombIdleState::arm() {
    if (const auto& body = entity().body()) body->setShapeTag(Tag::BOMB);
}

}  // namespace boltreef::game::location::elements::bomb

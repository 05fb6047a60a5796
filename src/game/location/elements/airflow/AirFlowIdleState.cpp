/*
 * Waits for a tap or a touch and then replaces itself with the blowing state. A tap becomes a
 * recorded action built on this object, while a touch calls activate() through processContact().
 * The flag activated_ lets the first request through, and startBlowing() makes the switch in a
 * later tick.
 */
#include "game/location/elements/airflow/AirFlowIdleState.h"

#include "engine/rendering/SpriteRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/airflow/AirFlowActiveState.h"
#include "game/location/walkthrough/ActivateComponentAction.h"

namespace boltreef::game::location::elements::airflow {

void AirFlowIdleState::onInitialize() {
    ActorState::onInitialize();
    if (const auto& picture = entity().renderer()) {
        picture->sprite()->setMouseEnabled(true);
        events().registerEvent(picture->clickEvent(), bind(&AirFlowIdleState::onClick));
    }
}

void AirFlowIdleState::onClick() { loc().recordAction(std::make_shared<walkthrough::ActivateComponentAction>(*this)); }

void AirFlowIdleState::processContact() {
    if (!activated_) activate();
}

void AirFlowIdleState::activate() {
    if (activated_) return;
    // Set before the listener is added, so two touches in one step still register a single
    // startBlowing.
    activated_ = true;
    // A listener added now first runs in the next tick.
    addFrameListener(bind(&AirFlowIdleState::startBlowing));
}

void AirFlowIdleState::startBlowing() {
    // Unregistered before the state is replaced, so the switch happens once.
    removeProcessor(bind(&AirFlowIdleState::startBlowing));
    entity().setState(std::make_shared<AirFlowActiveState>());
}

}  // namespace boltreef::game::location::elements::airflow

/*
 * Waits for a launch by one of two routes, both ending in activate(), which swaps this state for
 * the launched one. A tap only records an action that activates this component; a contact
 * activates it directly and records nothing.
 */
#include "game/location/elements/shark/SharkIdleState.h"

#include "engine/rendering/SpriteRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/elements/shark/SharkLaunchedState.h"
#include "game/location/walkthrough/ActivateComponentAction.h"

namespace boltreef::game::location::elements::shark {

void SharkIdleState::onInitialize() {
    ActorState::onInitialize();
    if (const auto& picture = entity().renderer()) {
        picture->sprite()->setMouseEnabled(true);
        events().registerEvent(picture->clickEvent(), bind(&SharkIdleState::onTap));
    }
}

void SharkIdleState::onTap() { loc().recordAction(std::make_shared<walkthrough::ActivateComponentAction>(*this)); }

void SharkIdleState::processContact(const std::optional<common::geometry::Vector2>& /*point*/) {
    if (!activated_) activate();
}

void SharkIdleState::activate() {
    // Set before the state change, so that a further contact on this state does not launch again.
    activated_ = true;
    entity().setState(std::make_shared<SharkLaunchedState>());
}

}  // namespace boltreef::game::location::elements::shark

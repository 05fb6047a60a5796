/*
 * Turns a press on the block's picture into a recorded action, whose activation plays a sound and
 * hands the entity over to an EntityRemover state.
 */
#include "game/location/elements/disobject/DisObjectIdleState.h"

#include "engine/rendering/SpriteRenderer.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/components/EntityRemover.h"
#include "game/location/walkthrough/ActivateComponentAction.h"
#include "media/Sounds.h"

namespace boltreef::game::location::elements::disobject {

void DisObjectIdleState::onInitialize() {
    ActorState::onInitialize();
    remover_ = components::EntityRemover::prepare(hiding_);
    // A block without a renderer at this point gets no press listener.
    if (const auto& picture = entity().renderer()) events().registerEvent(picture->pressEvent(), bind(&DisObjectIdleState::onPress));
}

void DisObjectIdleState::onPress() { loc().recordAction(std::make_shared<walkthrough::ActivateComponentAction>(*this)); }

void DisObjectIdleState::activate() {
    app().sound().play(media::Sounds::item_disappears);
    // Taken into a local first, because setState() replaces this state, which owns remover_. If
    // none was prepared, a new one is made.
    std::shared_ptr<components::EntityRemover> remover = std::move(remover_);
    entity().setState(remover ? std::move(remover) : std::make_shared<components::EntityRemover>(hiding_));
}

}  // namespace boltreef::game::location::elements::disobject

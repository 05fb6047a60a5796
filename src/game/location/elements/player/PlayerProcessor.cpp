/*
 * Builds the player's actor from a level item and links its leaving the bounds to failing the
 * level: the remover component raises the event, and the listener added here runs the fail
 * command.
 */
#include "game/location/elements/player/PlayerProcessor.h"

#include "engine/rendering/BitmapSpriteRenderer.h"
#include "game/data/Materials.h"
#include "game/location/ActorEntity.h"
#include "game/location/Tag.h"
#include "game/location/commands/LevelFailCommand.h"
#include "game/location/components/OutOfBoundsRemover.h"
#include "physics/PhysicsBody.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location::elements::player {

void PlayerProcessor::process(pugi::xml_node item) {
    auto graphic = createTemplate(GRAPHIC, item);
    auto nut = createEntity(item);
    nut->setFlipped(isFlipped(item));
    auto body = createBody(*graphic, &materials().player, item);
    body->setShapeTag(Tag::PLAYER);
    nut->setBody(body);
    nut->setRenderer(createRenderer(*graphic));
    nut->setDynamic(true);
    auto remover = std::make_shared<components::OutOfBoundsRemover>();
    // The listener captures this pointer by value, which keeps the command alive after the method
    // returns.
    auto fail = std::make_shared<commands::LevelFailCommand>();
    // The remover owns the event: the listener goes with the nut.
    remover->outOfBoundsEventEvent().addListener(common::events::Callback<>([fail] { fail->execute(); }));
    // The listener is already in place when the remover joins the actor.
    nut->addComponent(remover);
}

}  // namespace boltreef::game::location::elements::player

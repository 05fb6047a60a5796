/*
 * Counts a bubble as out of bounds once its position, taken as a single point, is outside a
 * rectangle the size of the stage.
 */
#include "game/location/elements/bubble/OutOfBoundsBubbleWithNutRemover.h"

#include "game/location/ActorEntity.h"
#include "platform/display/Stage.h"

namespace boltreef::game::location::elements::bubble {

using platform::display::Stage;

OutOfBoundsBubbleWithNutRemover::OutOfBoundsBubbleWithNutRemover()
    : OutOfBoundsRemover(platform::display::Rectangle{0, 0, double(Stage::WIDTH), double(Stage::HEIGHT)}) {}

bool OutOfBoundsBubbleWithNutRemover::isOutOfBounds() const {
    const auto& position = actor().position();
    // Without a position the answer is false.
    return position && !bounds().contains(position->x, position->y);
}

}  // namespace boltreef::game::location::elements::bubble

/*
 * Makes the mill's hit area, if it has one, invisible through its alpha as the state starts.
 */
#include "game/location/elements/mill/MillIdleState.h"

#include "platform/display/DisplayObject.h"

namespace boltreef::game::location::elements::mill {

void MillIdleState::onInitialize() {
    ActorState::onInitialize();
    if (hitArea_) hitArea_->setAlpha(0);
}

}  // namespace boltreef::game::location::elements::mill

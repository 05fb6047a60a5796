/*
 * Ties a stage's advanceFrame to the runtime's frame ticker, listening from construction until
 * destruction, so the ticker must outlive this object.
 */
#include "platform/display/StageTicker.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace boltreef::platform::display {

StageTicker::StageTicker(Stage& stage) : stage_(stage), frames_(Runtime::instance().frames()) {
    frames_.addListener(*this);
}

StageTicker::~StageTicker() { frames_.removeListener(*this); }

void StageTicker::onFrame() { stage_.advanceFrame(); }

}  // namespace boltreef::platform::display

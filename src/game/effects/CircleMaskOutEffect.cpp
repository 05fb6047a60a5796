/*
 * Pictures the screen at execution, not at creation, lays that picture over everything in the
 * content's parent and closes a circular mask on it.
 */
#include "game/effects/CircleMaskOutEffect.h"

#include "common/errors/ContractErrors.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::effects {

std::shared_ptr<CircleMaskOutEffect> CircleMaskOutEffect::create(std::shared_ptr<platform::display::DisplayObject> content) {
    if (!content) throw common::errors::NullPointerError();
    return std::shared_ptr<CircleMaskOutEffect>(new CircleMaskOutEffect(std::move(content)));
}

void CircleMaskOutEffect::execute() {
    platform::display::DisplayContainer* parent = content_->parent();
    if (parent == nullptr) return;
    takePicture();
    // Checked before the parent is touched: without a picture there is nothing to shrink.
    if (!picture_) return;
    parent->addChild(picture_);
    parent->addChild(mask_);
    picture_->setMask(mask_);
    mask_->setPosition(CENTRE_X, CENTRE_Y);
    run(FULL_RADIUS, 0, true);
}

}  // namespace boltreef::game::effects

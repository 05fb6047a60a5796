#include "game/effects/CircleMaskInEffect.h"

#include "common/errors/ContractErrors.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::effects {

std::shared_ptr<CircleMaskInEffect> CircleMaskInEffect::create(std::shared_ptr<platform::display::DisplayObject> content) {
    if (!content) throw common::errors::NullPointerError();
    std::shared_ptr<CircleMaskInEffect> effect(new CircleMaskInEffect(std::move(content)));
    effect->takePicture();
    return effect;
}

void CircleMaskInEffect::execute() {
    platform::display::DisplayContainer* parent = content_->parent();
    if (parent == nullptr) return;
    if (picture_) parent->addChildAt(picture_, parent->getChildIndex(content_.get()));
    parent->addChild(mask_);
    content_->setMask(mask_);
    mask_->setPosition(content_->x() + CENTRE_X, content_->y() + CENTRE_Y);
    run(0, FULL_RADIUS, false);
}

void CircleMaskInEffect::finish() {
    CircleMask::finish();
    if (content_->mask() == mask_) content_->setMask(nullptr);
}

}  // namespace boltreef::game::effects

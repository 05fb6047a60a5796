/*
 * Reveals new content through a growing circle. The picture of the screen is taken at creation, so
 * the effect has to be made before the new content shows. A shade has to be set before execution,
 * which places both beneath the content.
 */
#include "game/effects/CircleMaskInEffect.h"

#include "common/errors/ContractErrors.h"
#include "platform/display/DisplayContainer.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::game::effects {

std::shared_ptr<CircleMaskInEffect> CircleMaskInEffect::create(std::shared_ptr<platform::display::DisplayObject> content) {
    if (!content) throw common::errors::NullPointerError();
    std::shared_ptr<CircleMaskInEffect> effect(new CircleMaskInEffect(std::move(content)));
    effect->takePicture();
    return effect;
}

CircleMaskInEffect& CircleMaskInEffect::shadePicture(std::uint32_t color, double alpha) {
    shade_ = platform::utils::DisplayUtil::createRectSprite(700, 525, color, alpha);
    shade_->setMouseEnabled(false);
    return *this;
}

void CircleMaskInEffect::execute() {
    platform::display::DisplayContainer* parent = content_->parent();
    if (parent == nullptr) return;
    if (picture_) parent->addChildAt(picture_, parent->getChildIndex(content_.get()));
    // The index is read again because the picture has moved the content up, from 2 to 3 say, and
    // the shade belongs between them.
    if (shade_) parent->addChildAt(shade_, parent->getChildIndex(content_.get()));
    parent->addChild(mask_);
    content_->setMask(mask_);
    mask_->setPosition(content_->x() + CENTRE_X, content_->y() + CENTRE_Y);
    run(0, FULL_RADIUS, false);
}

void CircleMaskInEffect::finish() {
    CircleMask::finish();
    if (shade_) platform::utils::DisplayUtil::detachFromDisplay(shade_.get());
    // A mask that other code set during the tween stays.
    if (content_->mask() == mask_) content_->setMask(nullptr);
}

}  // namespace boltreef::game::effects

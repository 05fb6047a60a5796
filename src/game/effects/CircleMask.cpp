/*
 * Animates a circular mask by tweening its radius and redrawing it on every update. run() sets the
 * start, the tween drives redraw(), and finish() takes the picture and the mask off the display.
 */
#include "game/effects/CircleMask.h"

#include "engine/cache/BitmapUtil.h"
#include "game/app/Application.h"
#include "motion/Tween.h"
#include "motion/easing/Linear.h"
#include "platform/display/DisplayContainer.h"
#include "platform/utils/DisplayUtil.h"

namespace boltreef::game::effects {

CircleMask::~CircleMask() = default;

void CircleMask::takePicture() {
    auto root = app().root();
    // Without a root picture_ stays as it was, which is why finish() tests it.
    if (!root) return;
    picture_ = engine::cache::BitmapUtil::convertToBitmap(*root, platform::display::Rectangle{0, 0, 700, 525});
}

void CircleMask::run(double from, double to, bool linear) {
    radius_ = from;
    running_ = true;
    // Draws the starting circle at once rather than waiting for the tween's first update.
    redraw();
    // The tween holds the effect (and so the pictures) until it ends.
    motion::Tweener& tween = motion::tween(std::static_pointer_cast<INumericProperties>(shared_from_this()), DURATION);
    tween.to("radius", to).onUpdate([this] { redraw(); }).onComplete([this] { finish(); });
    if (linear) tween.easing(motion::easing::Linear::easeNone);
}

void CircleMask::redraw() {
    platform::display::Graphics& g = mask_->graphics();
    // Without clearing, a shrinking circle would stay covered by its larger predecessors.
    g.clear();
    g.beginFill(0x000000);
    g.drawCircle(0, 0, radius_);
    g.endFill();
}

void CircleMask::finish() {
    running_ = false;
    if (picture_) platform::utils::DisplayUtil::detachFromDisplay(picture_.get());
    platform::utils::DisplayUtil::detachFromDisplay(mask_.get());
}

}  // namespace boltreef::game::effects

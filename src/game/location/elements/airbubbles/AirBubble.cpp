/*
 * Animates one reusable bubble by moving, scaling and fading a container whose bitmap shows the
 * current prerendered frame. start resets the motion and reveals the picture, step advances it
 * each tick until it returns false, and stop hides it for reuse. The frame list is passed in with
 * each call and not kept.
 */
#include "game/location/elements/airbubbles/AirBubble.h"

#include <cmath>

namespace boltreef::game::location::elements::airbubbles {

AirBubble::AirBubble()
    : picture_(std::make_shared<platform::display::DisplayContainer>()),
      bitmap_(std::make_shared<platform::display::Bitmap>(nullptr, true)) {
    picture_->addChild(bitmap_);
    picture_->setMouseEnabled(false);
    picture_->setMouseChildren(false);
    picture_->setVisible(false);
}

void AirBubble::start(double x, double y, double scale, double phase, int frame,
                      const engine::cache::BitmapFrameList* frames) {
    active_ = true;
    targetScale_ = scale;
    scale_ = START_SCALE;
    // Up is negative, and bigger bubbles rise faster: scale 0.5 aims at -(2 + 1) = -3 pixels per
    // tick.
    targetVerticalVelocity_ = -(MIN_RISE_SPEED + scale * 2);
    verticalVelocity_ = START_SINK_SPEED;
    horizontalVelocity_ = 0;
    phase_ = phase;
    frame_ = frame;
    picture_->setPosition(x, y);
    picture_->setScale(scale_);
    picture_->setAlpha(1);
    picture_->setVisible(true);
    showFrame(frames);
}

bool AirBubble::step(const engine::cache::BitmapFrameList* frames) {
    if (!active_) return false;
    horizontalVelocity_ = std::sin(phase_);
    phase_ += WOBBLE_STEP;
    // Starting from 1, the fade alone ends a life after about 100 ticks, wherever the bubble is.
    const double alpha = picture_->alpha() - FADE_STEP;
    picture_->setAlpha(alpha);
    picture_->setPosition(picture_->x() + horizontalVelocity_, picture_->y() + verticalVelocity_);
    // Going from 1 to -3 in steps of 0.2 takes about 20 ticks, the first few of them still
    // sinking.
    if (verticalVelocity_ > targetVerticalVelocity_) verticalVelocity_ -= RISE_ACCELERATION;
    if (scale_ < targetScale_) {
        // Growth goes in whole steps and may pass the target by less than one: a target of 0.25
        // ends at about 0.3.
        scale_ += GROWTH;
        picture_->setScale(scale_);
    }
    ++frame_;
    showFrame(frames);
    if (picture_->y() < 0 || alpha <= 0) {
        stop();
        return false;
    }
    return true;
}

void AirBubble::stop() {
    active_ = false;
    picture_->setVisible(false);
}

void AirBubble::showFrame(const engine::cache::BitmapFrameList* frames) {
    if (frames == nullptr || frames->empty()) {
        // Clearing the bitmap keeps a reused bubble from showing the picture of its previous life.
        bitmap_->setBitmapData(nullptr);
        return;
    }
    const int count = static_cast<int>(frames->size());
    // Frames count from 1: in a list of 20, frame 21 becomes (21 - 1) % 20 + 1 = 1. The wrapped
    // value is stored, so frame_ does not grow without end.
    frame_ = (frame_ - 1) % count + 1;
    const engine::cache::BitmapFrame* entry = (*frames)[frame_ - 1].get();
    if (entry == nullptr || !entry->data) {
        bitmap_->setBitmapData(nullptr);
        return;
    }
    bitmap_->setBitmapData(entry->data);
    bitmap_->setPosition(entry->x, entry->y);
}

}  // namespace boltreef::game::location::elements::airbubbles

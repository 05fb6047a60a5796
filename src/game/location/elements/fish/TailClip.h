#pragma once
#include <memory>

#include "engine/rendering/IClipRenderer.h"
#include "platform/display/AnimatedClip.h"

namespace boltreef::game::location::elements::fish {

// An animated clip inside a picture, stepped by code frame by frame (a fish's tail): the clip
// itself never plays on its own.
class TailClip : public engine::rendering::IClipRenderer {
public:
    explicit TailClip(std::shared_ptr<platform::display::AnimatedClip> clip);

    void play() override { clip_->play(); }
    void playTo(int frame) override { setCurrentFrame(frame); }
    void playForward() override { setCurrentFrame(totalFrames()); }
    void playReverse() override { setCurrentFrame(1); }
    void stop() override { clip_->stop(); }
    void nextFrame() override { clip_->nextFrame(); }
    void prevFrame() override { clip_->prevFrame(); }
    int totalFrames() const override { return clip_->totalFrames(); }
    int currentFrame() const override { return clip_->currentFrame(); }
    void setCurrentFrame(int frame) override { clip_->gotoAndStop(frame); }
    PlayCompleteEvent& playCompleteEvent() override { return playComplete_; }

private:
    std::shared_ptr<platform::display::AnimatedClip> clip_;
    PlayCompleteEvent playComplete_{*this};
};

}  // namespace boltreef::game::location::elements::fish

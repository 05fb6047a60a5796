#pragma once
#include <memory>

#include "engine/rendering/IClipRenderer.h"
#include "engine/rendering/SpriteRenderer.h"

namespace boltreef::engine::rendering {

// Frame-by-frame playback over a container whose frames a derived class shows
// (showFrame, totalFrames). Playing is one frame listener, there only while playing:
// looping, or one frame per tick towards an end frame, completing in the tick that
// finds the picture there. The listener and its processor are made once a lifetime, so
// playing and stopping allocate nothing.
class ClipRenderer : public SpriteRenderer, public IClipRenderer {
public:
    explicit ClipRenderer(std::shared_ptr<platform::display::DisplayContainer> sprite);

    std::string_view className() const override { return "ClipRenderer"; }

    void play() override;
    ClipRenderer& autoPlay() {
        play();
        return *this;
    }
    void playTo(int frame) override;
    void playForward() override { playTo(totalFrames()); }
    void playReverse() override { playTo(0); }
    void stop() override;
    void nextFrame() override;
    void prevFrame() override;
    bool isPlaying() const { return playing_; }

    // 0 here; derived classes count theirs.
    int totalFrames() const override { return 0; }
    int currentFrame() const override { return currentFrame_; }
    void setCurrentFrame(int frame) override;
    // A uniformly random frame from 1 to totalFrames (so it stops playing too).
    ClipRenderer& gotoRandomFrame();

    PlayCompleteEvent& playCompleteEvent() override { return playCompleteEvent_; }
    ClipRenderer& onPlayComplete(const PlayCompleteEvent::Listener0& listener);
    ClipRenderer& onPlayComplete(const PlayCompleteEvent::Listener1& listener);
    // The renderer removes itself from its parent when a play completes.
    ClipRenderer& removeOnComplete();

protected:
    // Shows `frame` (1 .. totalFrames). Classes that cannot: NotImplementedError.
    virtual void showFrame(int frame);
    void onInitialize() override;
    void onDispose() override;

private:
    enum class Mode { Loop, ToFrame };
    void startPlaying(Mode mode);
    // The bound playStep of this lifetime.
    const Callback& playStepListener();
    void playStep();
    void removeSelfOnComplete();
    void listenToRemoveSelf();
    int lastFrame() const;

    bool playing_ = false;
    int currentFrame_ = 1;
    Mode mode_ = Mode::Loop;
    int endFrame_ = 1;
    bool removesOnComplete_ = false;
    Callback playStepListener_;
    PlayCompleteEvent playCompleteEvent_{*this};
};

}  // namespace boltreef::engine::rendering

#pragma once
#include <memory>
#include <utility>

#include "platform/commands/AsincCommand.h"
#include "common/commands/ICancelableCommand.h"
#include "platform/FrameTicker.h"
#include "platform/display/AnimatedClip.h"

namespace boltreef::platform::utils {

// Steps an animated clip one frame per frame tick, forwards or backwards, to a
// target frame; completes on the first tick at which the target is showing.
// Frames count from 1; a target of 0 means the clip's last frame. At most one
// player is active per clip in the whole program: executing one cancels the
// clip's previous player, which then never completes. The owner keeps the player
// until it completes; destroying it cancels it.
class MoviePlayer : public commands::AsincCommand,
                    public common::commands::ICancelableCommand,
                    private IFrameListener {
public:
    // A null clip: NullPointerError.
    explicit MoviePlayer(std::shared_ptr<display::AnimatedClip> clip, int fromFrame = 1, int toFrame = 0);
    ~MoviePlayer() override;

    const std::shared_ptr<display::AnimatedClip>& clip() const { return clip_; }
    int fromFrame() const { return fromFrame_; }
    int toFrame() const { return toFrame_; }
    bool isPlaying() const { return ticker_ != nullptr; }

    // Cancels the clip's other player, shows fromFrame and holds the clip there, then steps on ticks.
    void execute() override;
    // Stops stepping and leaves the registry; no completion follows.
    void cancel() override;
    void stop() { cancel(); }

    // Sets both frames (0 as `to`: the last) and executes.
    void play(int from = 1, int to = 0);
    // From the current frame to the last, to frame 1, or to `frame`.
    void playToEnd() { play(clip_->currentFrame(), 0); }
    void playToStart() { play(clip_->currentFrame(), 1); }
    void playTo(int frame) { play(clip_->currentFrame(), frame); }

    // On completion the clip is removed from its parent (before the listeners run).
    MoviePlayer& detachOnComplete() {
        detachOnComplete_ = true;
        return *this;
    }
    template <class Listener>
    MoviePlayer& onPlayComplete(Listener&& listener) {
        onComplete(std::forward<Listener>(listener));
        return *this;
    }

    // The clip's active player, or nullptr.
    static MoviePlayer* activePlayerOf(const display::AnimatedClip* clip);
    // Cancels every active player.
    static void disposeAllClips();
    // Cancels the clip's active player, if any.
    static void disposeClip(const display::AnimatedClip* clip);
    static void disposeClip(const std::shared_ptr<display::AnimatedClip>& clip) { disposeClip(clip.get()); }

private:
    void onFrame() override;
    void stopListening();
    void unregister();
    // 1 .. totalFrames; 0 is the last frame.
    int resolveTarget() const;

    std::shared_ptr<display::AnimatedClip> clip_;
    int fromFrame_;
    int toFrame_;
    int target_ = 1;
    bool detachOnComplete_ = false;
    FrameTicker* ticker_ = nullptr;  // set while stepping
};

}  // namespace boltreef::platform::utils

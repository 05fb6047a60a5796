#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/DisplayContainer.h"

namespace boltreef::platform::display {

struct FrameLabel {
    std::string name;
    int frame;  // 1-based
};

// Where one timeline instance shows on one frame.
struct TimelinePlacement {
    int instance = 0;  // id from AnimatedClip::addInstance
    Matrix matrix;
    ColorTransform colorTransform;
    bool visible = true;
};

// A container with a timeline: frames numbered from 1, each placing some of the
// clip's timeline instances (in back-to-front order) with their own transform.
// An instance kept from one frame to the next is the same object, so a nested
// clip runs its own timeline; one that (re)appears starts again at its frame 1.
// Children added by code stay above the timeline's and are left alone.
// A playing clip on the stage moves one frame per tick (Stage::advanceFrame).
class AnimatedClip : public DisplayContainer {
public:
    AnimatedClip() = default;

    bool isAnimatedClip() const override { return true; }

    // --- building the timeline (the symbol library) ---
    // Registers a child the timeline places; it shows only on frames that place it.
    int addInstance(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> instance(int id) const;
    int instanceCount() const { return static_cast<int>(instances_.size()); }
    // Grows the timeline to `count` frames (at least 1).
    void setTotalFrames(int count);
    // Appends a placement on top of `frame`'s list (growing the timeline as needed).
    void place(int frame, const TimelinePlacement& placement);
    void place(int frame, int instance, const Matrix& matrix = {}) { place(frame, TimelinePlacement{instance, matrix, {}, true}); }
    void addFrameLabel(int frame, const std::string& label);
    // Shows the current frame's placements again (after building the timeline).
    void refreshFrame() { showFrame(currentFrame_, true); }

    // --- playback ---
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    // Label of the latest labelled frame at or before the current one ("" when none).
    std::string currentLabel() const;
    // Label of exactly the current frame ("" when none).
    std::string currentFrameLabel() const;
    std::string frameLabelAt(int frame) const;
    std::vector<FrameLabel> labels() const;
    // Frame of a label; 0 when there is none.
    int frameOfLabel(const std::string& label) const;

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Frames are clamped to 1 .. totalFrames; an unknown label is an ArgumentError.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    // One frame on (or back) and stop; stays put at the ends.
    void nextFrame();
    void prevFrame();
    // A playing clip's tick: one frame on, from the last back to frame 1.
    void advanceTimeline();

private:
    struct Frame {
        std::vector<TimelinePlacement> placements;
        // By instance id: whether this frame places it (kept with the placements, so a tick allocates nothing).
        std::vector<char> placed;
        bool places(int instance) const {
            return instance < static_cast<int>(placed.size()) && placed[static_cast<std::size_t>(instance)] != 0;
        }
    };
    void showFrame(int frame, bool force = false);
    int instanceIdOf(const DisplayObject* child) const;

    std::vector<std::shared_ptr<DisplayObject>> instances_;
    std::unordered_map<const DisplayObject*, int> instanceIds_;
    std::vector<Frame> frames_ = std::vector<Frame>(1);
    std::map<int, std::string> labels_;
    int currentFrame_ = 1;
    bool playing_ = true;
};

}  // namespace boltreef::platform::display

#pragma once
#include <memory>
#include <set>
#include <vector>

#include "platform/display/AnimatedClip.h"

namespace boltreef::app {

// Steps a picture's animated clips by hand, the way the frame cache renders
// them: all start at frame 1, every clip moves one frame per step and loops at
// its own length, so the whole runs as long as its longest clip.
class ClipStepper {
public:
    explicit ClipStepper(platform::display::DisplayObject& root);

    int totalFrames() const { return totalFrames_; }
    int currentFrame() const { return current_; }
    void step();
    // Label of the root clip's current frame ("" when the root is not a clip or has none there).
    std::string frameLabel() const;

private:
    void collect();

    platform::display::DisplayObject& root_;
    std::vector<std::shared_ptr<platform::display::AnimatedClip>> clips_;
    std::set<const platform::display::AnimatedClip*> known_;
    int totalFrames_ = 1;
    int current_ = 1;
};

}  // namespace boltreef::app

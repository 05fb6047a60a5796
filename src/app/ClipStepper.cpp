/*
 * Finds the animated clips under a root picture, puts each on frame 1 and moves them together, one
 * frame per step, each looping at its own length.
 */
#include "app/ClipStepper.h"

#include <algorithm>

namespace boltreef::app {

using namespace platform::display;

ClipStepper::ClipStepper(DisplayObject& root) : root_(root) {
    collect();
    for (auto& clip : clips_) totalFrames_ = std::max(totalFrames_, clip->totalFrames());
}

void ClipStepper::collect() {
    std::vector<std::shared_ptr<DisplayObject>> pending;
    if (auto self = root_.weak_from_this().lock()) pending.push_back(self);
    while (!pending.empty()) {
        std::shared_ptr<DisplayObject> object = pending.back();
        pending.pop_back();
        if (auto clip = std::dynamic_pointer_cast<AnimatedClip>(object); clip && !known_.count(clip.get())) {
            known_.insert(clip.get());
            clips_.push_back(clip);
            // Rewound before its children are read below, so the walk sees the children of frame
            // 1.
            clip->gotoAndStop(1);
        }
        if (auto* container = dynamic_cast<DisplayContainer*>(object.get())) {
            for (const auto& child : container->children()) pending.push_back(child);
        }
    }
}

void ClipStepper::step() {
    ++current_;
    for (auto& clip : clips_) {
        // Clips that left the tree stand still but stay owned, which keeps the raw pointers in
        // known_ unique.
        if (!clip->isDescendantOf(&root_) && clip.get() != &root_) continue;
        if (clip->currentFrame() >= clip->totalFrames()) clip->gotoAndStop(1);
        else clip->nextFrame();
    }
    // Clips that appeared during this step start at frame 1 and first move on the next one.
    collect();
}

std::string ClipStepper::frameLabel() const {
    auto* clip = dynamic_cast<AnimatedClip*>(&root_);
    return clip ? clip->currentFrameLabel() : std::string();
}

}  // namespace boltreef::app

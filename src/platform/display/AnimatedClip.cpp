/*
 * Holds a clip's children by id and a list of placements per frame, and keeps the container's
 * child list in step with the current frame. Building calls fill the instances, frames and labels,
 * and playback calls pick a frame number; both meet in showFrame, which adds, removes, reorders
 * and transforms children. Placements put on the frame already showing appear only after
 * refreshFrame, because showFrame returns early when the number is unchanged.
 */
#include "platform/display/AnimatedClip.h"

#include <algorithm>

#include "common/errors/ContractErrors.h"

namespace boltreef::platform::display {

using common::errors::ArgumentError;

int AnimatedClip::addInstance(std::shared_ptr<DisplayObject> child) {
    if (!child) throw common::errors::NullPointerError();
    // The id is the child's index in instances_, which only grows here, so ids stay valid.
    int id = static_cast<int>(instances_.size());
    instanceIds_.emplace(child.get(), id);
    instances_.push_back(std::move(child));
    return id;
}

std::shared_ptr<DisplayObject> AnimatedClip::instance(int id) const {
    if (id < 0 || id >= instanceCount()) throw ArgumentError("Timeline instance is out of range");
    return instances_[id];
}

void AnimatedClip::setTotalFrames(int count) {
    // Only ever grows: a smaller count, zero or a negative one leaves the frames as they are.
    if (count > totalFrames()) frames_.resize(count);
}

void AnimatedClip::place(int frame, const TimelinePlacement& placement) {
    if (frame < 1) throw ArgumentError("Frames count from 1");
    // Done before the timeline grows, so a bad id throws and leaves the frames unchanged.
    instance(placement.instance);  // range check
    setTotalFrames(frame);
    Frame& target = frames_[frame - 1];
    target.placements.push_back(placement);
    // Flags are indexed by instance id and sized only as far as needed: placing id 4 on an empty
    // frame makes five entries, the first four 0.
    if (static_cast<int>(target.placed.size()) <= placement.instance) target.placed.resize(placement.instance + 1, 0);
    target.placed[placement.instance] = 1;
}

void AnimatedClip::addFrameLabel(int frame, const std::string& label) {
    if (frame < 1) throw ArgumentError("Frames count from 1");
    setTotalFrames(frame);
    // A frame has one label; a second call for the same frame replaces it.
    labels_[frame] = label;
}

std::string AnimatedClip::currentLabel() const {
    // upper_bound finds the first label after the current frame, so the one before it applies.
    // With labels on frames 1 and 10, frame 7 finds 10 and steps back to 1.
    auto it = labels_.upper_bound(currentFrame_);
    if (it == labels_.begin()) return {};
    return std::prev(it)->second;
}

std::string AnimatedClip::currentFrameLabel() const { return frameLabelAt(currentFrame_); }

std::string AnimatedClip::frameLabelAt(int frame) const {
    auto it = labels_.find(frame);
    return it == labels_.end() ? std::string() : it->second;
}

std::vector<FrameLabel> AnimatedClip::labels() const {
    std::vector<FrameLabel> out;
    for (const auto& [frame, name] : labels_) out.push_back(FrameLabel{name, frame});
    return out;
}

int AnimatedClip::frameOfLabel(const std::string& label) const {
    // The map runs in frame order, so a name used twice gives its earliest frame.
    for (const auto& [frame, name] : labels_) {
        if (name == label) return frame;
    }
    return 0;
}

void AnimatedClip::gotoAndStop(int frame) {
    playing_ = false;
    showFrame(std::clamp(frame, 1, totalFrames()));
}

void AnimatedClip::gotoAndStop(const std::string& label) {
    int frame = frameOfLabel(label);
    if (frame == 0) throw ArgumentError("Frame label " + label + " not found in " + name());
    gotoAndStop(frame);
}

void AnimatedClip::gotoAndPlay(int frame) {
    showFrame(std::clamp(frame, 1, totalFrames()));
    // Set after the frame is shown, so the clip ends up playing whatever ran during showFrame.
    playing_ = true;
}

void AnimatedClip::gotoAndPlay(const std::string& label) {
    int frame = frameOfLabel(label);
    if (frame == 0) throw ArgumentError("Frame label " + label + " not found in " + name());
    gotoAndPlay(frame);
}

void AnimatedClip::nextFrame() {
    // Stops even on the last frame, where the picture doesn't change.
    playing_ = false;
    if (currentFrame_ < totalFrames()) showFrame(currentFrame_ + 1);
}

void AnimatedClip::prevFrame() {
    playing_ = false;
    if (currentFrame_ > 1) showFrame(currentFrame_ - 1);
}

void AnimatedClip::advanceTimeline() {
    if (totalFrames() <= 1) return;
    // With three frames the sequence is 1, 2, 3, 1. playing_ isn't consulted, so the caller
    // decides whether to tick.
    showFrame(currentFrame_ < totalFrames() ? currentFrame_ + 1 : 1);
}

int AnimatedClip::instanceIdOf(const DisplayObject* child) const {
    auto it = instanceIds_.find(child);
    return it == instanceIds_.end() ? -1 : it->second;
}

void AnimatedClip::showFrame(int frame, bool force) {
    if (frame == currentFrame_ && !force) return;
    currentFrame_ = frame;
    // The frame number has already moved on, so labels and playback work for a clip with no
    // instances.
    if (instances_.empty()) return;
    const Frame& target = frames_[frame - 1];
    // Timeline children the frame does not place leave; code-added children stay.
    for (int i = numChildren() - 1; i >= 0; --i) {
        // Walking from the top down keeps the lower indexes valid after a removal.
        if (i >= numChildren()) continue;  // a listener removed more than one
        int id = instanceIdOf(getChildAt(i).get());
        // An id of -1 marks a child added by code.
        if (id >= 0 && !target.places(id)) removeChildAt(i);
    }
    // The next slot from the back. Each placement claims one in list order, which pushes
    // code-added children above them.
    int index = 0;
    for (const TimelinePlacement& p : target.placements) {
        const std::shared_ptr<DisplayObject>& child = instances_[p.instance];
        if (child->parent() == this) {
            if (getChildIndex(child.get()) != index) setChildIndex(child.get(), index);
        } else {
            addChildAt(child, std::min(index, numChildren()));
            // A clip that comes on stage again starts from its beginning.
            if (child->isAnimatedClip()) static_cast<AnimatedClip&>(*child).gotoAndPlay(1);
        }
        child->setMatrix(p.matrix);
        child->setColorTransform(p.colorTransform);
        child->setVisible(p.visible);
        ++index;
    }
}

}  // namespace boltreef::platform::display

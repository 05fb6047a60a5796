/*
 * Gathers the animated clips of a container once, at construction, and then moves them all to the
 * same frame. A clip put into the container later is not in the list and does not follow.
 */
#include "engine/rendering/VectorClipRenderer.h"

#include <algorithm>

#include "platform/query/Conditions.h"
#include "platform/query/DisplaySources.h"

namespace boltreef::engine::rendering {

using platform::display::AnimatedClip;

VectorClipRenderer::VectorClipRenderer(std::shared_ptr<platform::display::DisplayContainer> sprite)
    : ClipRenderer(sprite) {
    if (platform::query::isAnimation(sprite)) clips_.push_back(std::static_pointer_cast<AnimatedClip>(sprite));
    for (const platform::query::DisplayItem& item : platform::query::descendantsOf(*sprite)) {
        if (platform::query::isAnimation(item)) clips_.push_back(std::static_pointer_cast<AnimatedClip>(item));
    }
    // Clips of 10 and 24 frames give a total of 24, and frame 15 then shows the first clip at 10.
    // Without clips the total stays 1.
    for (const auto& clip : clips_) {
        clip->gotoAndStop(1);
        totalFrames_ = std::max(totalFrames_, clip->totalFrames());
    }
}

void VectorClipRenderer::showFrame(int frame) {
    for (const auto& clip : clips_) clip->gotoAndStop(frame);  // clamps to the clip's own length
}

}  // namespace boltreef::engine::rendering

#pragma once
#include <memory>
#include <vector>

#include "engine/rendering/ClipRenderer.h"
#include "platform/display/AnimatedClip.h"

namespace boltreef::engine::rendering {

// Plays the vector picture itself: every animated clip in the container (the
// container too, when it is one) shows the same frame. A clip shorter than the
// longest holds its last frame.
class VectorClipRenderer : public ClipRenderer {
public:
    explicit VectorClipRenderer(std::shared_ptr<platform::display::DisplayContainer> sprite);

    std::string_view className() const override { return "VectorClipRenderer"; }

    int totalFrames() const override { return totalFrames_; }
    const std::vector<std::shared_ptr<platform::display::AnimatedClip>>& clips() const { return clips_; }

protected:
    void showFrame(int frame) override;

private:
    std::vector<std::shared_ptr<platform::display::AnimatedClip>> clips_;
    int totalFrames_ = 1;
};

}  // namespace boltreef::engine::rendering

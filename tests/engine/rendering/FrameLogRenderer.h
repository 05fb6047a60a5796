#pragma once
#include <memory>
#include <vector>

#include "engine/rendering/ClipRenderer.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::engine::fixtures {

// A clip renderer of `total` frames that writes down every frame it shows.
class FrameLogRenderer : public rendering::ClipRenderer {
public:
    explicit FrameLogRenderer(int total)
        : ClipRenderer(std::make_shared<platform::display::DisplayContainer>()), total_(total) {}
    int totalFrames() const override { return total_; }
    std::vector<int> shown;

protected:
    void showFrame(int frame) override { shown.push_back(frame); }

private:
    int total_;
};

}  // namespace boltreef::engine::fixtures

#pragma once
// Small hand-built clips whose pictures tell which frame they show: frame f of a
// "counter" clip is a square whose red channel is f * 20.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/ManualClock.h"
#include "platform/display/AnimatedClip.h"
#include "platform/display/VectorShape.h"

namespace boltreef::engine::fixtures {

inline std::uint32_t frameColour(int frame) { return 0xFF000000u | (std::uint32_t(frame * 20) << 16) | 0x40u; }
inline int frameOfColour(std::uint32_t argb) { return argb == 0 ? 0 : int((argb >> 16) & 0xFF) / 20; }

inline std::shared_ptr<platform::display::VectorShape> square(double x, double y, double size, std::uint32_t argb) {
    auto shape = std::make_shared<platform::display::VectorShape>();
    shape->graphics().beginFill(argb & 0xFFFFFF, ((argb >> 24) & 0xFF) / 255.0);
    shape->graphics().drawRect(x, y, size, size);
    return shape;
}

// `frames` frames; frame f shows a `size` square of frameColour(f) at (x, y), with the given labels.
inline std::shared_ptr<platform::display::AnimatedClip> counterClip(int frames, const std::map<int, std::string>& labels = {},
                                                                    double x = 0, double y = 0, double size = 10) {
    auto clip = std::make_shared<platform::display::AnimatedClip>();
    for (int f = 1; f <= frames; ++f) clip->place(f, clip->addInstance(square(x, y, size, frameColour(f))));
    for (const auto& [frame, label] : labels) clip->addFrameLabel(frame, label);
    clip->refreshFrame();
    return clip;
}

// A `frames`-frame clip that holds `inner` on frames `from` .. `frames`.
inline std::shared_ptr<platform::display::AnimatedClip> holder(int frames, std::shared_ptr<platform::display::DisplayObject> inner,
                                                               int from = 1) {
    auto clip = std::make_shared<platform::display::AnimatedClip>();
    clip->setTotalFrames(frames);
    const int id = clip->addInstance(std::move(inner));
    for (int f = from; f <= frames; ++f) clip->place(f, id);
    clip->refreshFrame();
    return clip;
}

// A 4-unit dot that costs `costMs` of the program clock each time it is drawn, so that
// time-sliced rendering can be watched on a manual clock.
class CostlyDot : public platform::display::DisplayObject {
public:
    CostlyDot(platform::ManualClock& clock, double costMs) : clock_(clock), cost_(costMs) {}
    std::optional<platform::display::Rectangle> contentBounds() const override {
        return platform::display::Rectangle{0, 0, 4, 4};
    }
    void renderContent(platform::display::Renderer&, const platform::display::Matrix&) const override {
        clock_.advance(cost_);
    }

private:
    platform::ManualClock& clock_;
    double cost_;
};

// A counter clip of `frames` frames each of which costs `costMs` to draw.
inline std::shared_ptr<platform::display::AnimatedClip> costlyClip(int frames, platform::ManualClock& clock, double costMs) {
    auto clip = counterClip(frames);
    clip->addChild(std::make_shared<CostlyDot>(clock, costMs));
    return clip;
}

}  // namespace boltreef::engine::fixtures

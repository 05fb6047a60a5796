#pragma once
#include <memory>

#include "engine/rendering/SpriteRenderer.h"

namespace boltreef::physics::joints {
class DistanceJoint;
}

namespace boltreef::game::location::elements::joints {

// Draws a distance joint as a cord stretched between its anchors, every tick. When the joint goes
// (with one of its bodies), the cord fades out and removes itself.
class ThreadRenderer : public engine::rendering::SpriteRenderer {
public:
    static constexpr const char* GRAPHIC = "McThread";
    static constexpr double FADE_DURATION = 250;  // milliseconds

    explicit ThreadRenderer(std::shared_ptr<physics::joints::DistanceJoint> joint);

    std::string_view className() const override { return "ThreadRenderer"; }

    const std::shared_ptr<physics::joints::DistanceJoint>& joint() const { return joint_; }
    double lineWidth() const { return lineWidth_; }
    // Milliseconds between the joint's end and the start of the fade.
    double hideDelay() const { return hideDelay_; }
    void setHideDelay(double milliseconds) { hideDelay_ = milliseconds; }

protected:
    void onInitialize() override;

private:
    void update();
    void fadeOut();

    std::shared_ptr<physics::joints::DistanceJoint> joint_;
    double lineWidth_;
    double hideDelay_ = 0;
};

}  // namespace boltreef::game::location::elements::joints

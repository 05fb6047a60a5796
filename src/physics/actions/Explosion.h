#pragma once

#include <functional>
#include <memory>

#include "common/commands/ICommand.h"
#include "common/geometry/Vector2.h"

namespace boltreef::physics {
class PhysicsWorld;
}

namespace boltreef::physics::actions {

// The one-shot push of a bomb: every body whose origin lies within the radius gets an impulse away from
// the centre, falling linearly from the maximum impulse at the centre to nothing at the radius.
class Explosion : public common::commands::ICommand {
public:
    using Vector2 = common::geometry::Vector2;
    // Gives the maximum impulse at execution time (the configuration's bomb force).
    using ImpulseSource = std::function<double()>;

    static constexpr double DEFAULT_MAX_DISTANCE = 200;  // pixels
    static constexpr double DEFAULT_MAX_IMPULSE = 90;    // stage units
    static constexpr int BUBBLE_COUNT = 30;
    static constexpr double BUBBLE_SCALE_SPREAD = 1;

    Explosion(std::shared_ptr<PhysicsWorld> world, const Vector2& center, ImpulseSource maxImpulse = {});

    Explosion& setMaxDistance(double pixels);
    double maxDistance() const { return maxDistance_; }

    void execute() override;

private:
    std::shared_ptr<PhysicsWorld> world_;
    Vector2 center_;
    double maxDistance_ = DEFAULT_MAX_DISTANCE;
    ImpulseSource maxImpulse_;
};

}  // namespace boltreef::physics::actions

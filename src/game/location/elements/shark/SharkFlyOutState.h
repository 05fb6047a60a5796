#pragma once
#include <memory>

#include "game/location/ActorState.h"

namespace boltreef::physics::forces {
class ConstantForce;
}

namespace boltreef::game::location::elements::shark {

// A stunned shark: it sinks slowly with stars over its head, turns into a ghost that touches
// nothing, then floats up and out of the scene.
class SharkFlyOutState : public ActorState {
public:
    static constexpr const char* STARS_ANIMATION = "McSharkStars";
    static constexpr double SINK_DAMPING = 0.99;
    static constexpr double RISE_DAMPING = 0.1;
    static constexpr double SINK_LIFT = 0.75;  // of gravity
    static constexpr double RISE_LIFT = 1.5;
    static constexpr double GHOST_DELAY = 250;  // milliseconds
    static constexpr double RISE_DELAY = 1000;

    std::string_view className() const override { return "SharkFlyOutState"; }

protected:
    void onInitialize() override;

private:
    void becomeGhost();
    void rise();
    // A lift of `share` of gravity on the shark, in place of the one before.
    void lift(double share);

    std::shared_ptr<physics::forces::ConstantForce> lift_;
};

}  // namespace boltreef::game::location::elements::shark

#pragma once
#include <memory>

#include "engine/components/Direction8.h"
#include "game/location/ActorState.h"
#include "game/location/components/PictureTaps.h"
#include "game/location/walkthrough/ICanBeActivated.h"

namespace boltreef::physics::joints {
class PrismaticJoint;
}
namespace boltreef::platform::display {
class Filter;
}

namespace boltreef::game::location::elements::crab {

// The crab, resting or walking. A tap on the resting crab is recorded; the recorded activation
// sends it along its track until it reaches an end or gets stuck, and the next walk goes back.
class CrabIdleState : public ActorState, public walkthrough::ICanBeActivated {
public:
    static constexpr const char* IDLE_ANIMATION = "McCrabIdle";
    static constexpr const char* MOVE_ANIMATION = "McCrabMove";
    static constexpr double LIMIT_EPSILON = 0.05;   // physics units
    static constexpr double TINT_HUE = 40;          // degrees, for crabs placed facing right
    static constexpr double STILL_MEASURE = 0.1;    // 5 x squared speed (physics units) below which the crab counts as still
    static constexpr int WALK_STALL_TICKS = 30;
    static constexpr int MOVING_STALL_TICKS = 15;
    static constexpr int WALK_START_TICKS = 15;

    explicit CrabIdleState(std::shared_ptr<physics::joints::PrismaticJoint> joint,
                           int direction = engine::components::Direction8::RIGHT);

    std::string_view className() const override { return "CrabIdleState"; }

    void activate() override;
    bool isWalking() const { return walking_; }
    // The direction of the next walk: Direction8::RIGHT (towards the track's p2) or LEFT.
    int direction() const { return direction_; }
    int startDirection() const { return startDirection_; }
    const std::shared_ptr<physics::joints::PrismaticJoint>& joint() const { return joint_; }

protected:
    void onInitialize() override;

private:
    void rest();
    void walkStep();
    void onTap();
    // The picture, tinted when the crab was placed facing right.
    void show(const char* animation);

    std::shared_ptr<physics::joints::PrismaticJoint> joint_;
    int direction_;
    int startDirection_;
    double maxForce_ = 0;
    double speed_ = 0;
    double stallCounter_ = 2;
    int startCounter_ = 0;
    bool walking_ = false;
    std::shared_ptr<platform::display::Filter> tint_;
    components::PictureTaps taps_{bind(&CrabIdleState::onTap)};
};

}  // namespace boltreef::game::location::elements::crab

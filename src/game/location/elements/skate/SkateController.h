#pragma once
#include <memory>

#include "game/location/ActorState.h"
#include "game/location/walkthrough/ICanBeActivated.h"

namespace boltreef::physics::joints {
class PrismaticJoint;
}

namespace boltreef::game::location::elements::skate {

// Drives the skate along its track for the whole level: it turns at each end, and when it is
// blocked for two ticks after moving. Taps do nothing to it.
class SkateController : public ActorState, public walkthrough::ICanBeActivated {
public:
    static constexpr double LIMIT_EPSILON = 0.05;  // physics units
    static constexpr double STILL_MEASURE = 0.1;   // 5 x squared speed (physics units)
    static constexpr int TURN_WAIT_TICKS = 30;

    std::string_view className() const override { return "SkateController"; }

    void activate() override {}
    // Keeps the track, reads the speed and starts gliding if on.
    void setJoint(std::shared_ptr<physics::joints::PrismaticJoint> joint);
    void start();
    void goRight();

    bool isOn() const { return on_; }
    bool goingLeft() const { return goingLeft_; }
    const std::shared_ptr<physics::joints::PrismaticJoint>& joint() const { return joint_; }

protected:
    void onInitialize() override;

private:
    void findJoint();
    void glide();

    std::shared_ptr<physics::joints::PrismaticJoint> joint_;
    bool on_ = true;
    double maxForce_ = 0;
    double speed_ = 0;
    bool goingLeft_ = false;
    double stallCounter_ = 2;
};

}  // namespace boltreef::game::location::elements::skate

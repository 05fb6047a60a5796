#pragma once
#include <limits>

#include "common/reflection/ClassInfo.h"

namespace boltreef::game::data {

// The game's tuning values, from the <gameplay> element of the configuration. A value the
// document leaves out stays at its default: 0 for integers, not-a-number for reals.
struct GameplayConfig {
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    int waypointPoints = 0;          // points for each way point and bonus taken
    int bonusPoints = 0;
    double playerRespawnSpeed = UNSET;
    double playerRespawnImpulse = UNSET;
    int idleAnimPeriod = 0;          // milliseconds
    double springPower = UNSET;
    double rocketPower = UNSET;
    double airFlowPower = UNSET;
    double cannonPower = UNSET;
    int backAnimationsPeriod = 0;    // milliseconds between the background's random animations
    double skateSpeed = UNSET;
    double skateMaxForce = UNSET;
    double bobberForce = UNSET;
    double bubbleWithObjectForce = UNSET;
    double crabSpeed = UNSET;
    double crabMaxForce = UNSET;
    double tubeFlowPower = UNSET;
    double tubeFlowYDumping = UNSET;
    double bombMaxForce = UNSET;
};

}  // namespace boltreef::game::data

template <>
const boltreef::common::reflection::ClassInfo<boltreef::game::data::GameplayConfig>&
boltreef::common::reflection::classInfo<boltreef::game::data::GameplayConfig>();

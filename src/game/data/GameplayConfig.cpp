/*
 * Registers the tuning values of GameplayConfig under the names the configuration document uses.
 * After converting the gameplay element, GameConfig::parse walks this list to log each name the
 * element leaves out, so a field not registered here would get no such warning.
 */
#include "game/data/GameplayConfig.h"

using boltreef::common::reflection::ClassInfo;
using boltreef::game::data::GameplayConfig;

template <>
const ClassInfo<GameplayConfig>& boltreef::common::reflection::classInfo<GameplayConfig>() {
    // Built on the first call, once even if several threads arrive together; later calls return
    // the same object. Each string must equal the attribute or element name in the document, case
    // included: if "springPower" were renamed here alone, parse would look for the new name and
    // log it as left out.
    static const auto info = ClassInfo<GameplayConfig>("boltreef::game::data::GameplayConfig")
                                 .field("waypointPoints", &GameplayConfig::waypointPoints)
                                 .field("bonusPoints", &GameplayConfig::bonusPoints)
                                 .field("playerRespawnSpeed", &GameplayConfig::playerRespawnSpeed)
                                 .field("playerRespawnImpulse", &GameplayConfig::playerRespawnImpulse)
                                 .field("idleAnimPeriod", &GameplayConfig::idleAnimPeriod)
                                 .field("springPower", &GameplayConfig::springPower)
                                 .field("rocketPower", &GameplayConfig::rocketPower)
                                 .field("airFlowPower", &GameplayConfig::airFlowPower)
                                 .field("cannonPower", &GameplayConfig::cannonPower)
                                 .field("backAnimationsPeriod", &GameplayConfig::backAnimationsPeriod)
                                 .field("skateSpeed", &GameplayConfig::skateSpeed)
                                 .field("skateMaxForce", &GameplayConfig::skateMaxForce)
                                 .field("bobberForce", &GameplayConfig::bobberForce)
                                 .field("bubbleWithObjectForce", &GameplayConfig::bubbleWithObjectForce)
                                 .field("crabSpeed", &GameplayConfig::crabSpeed)
                                 .field("crabMaxForce", &GameplayConfig::crabMaxForce)
                                 .field("tubeFlowPower", &GameplayConfig::tubeFlowPower)
                                 .field("tubeFlowYDumping", &GameplayConfig::tubeFlowYDumping)
                                 .field("bombMaxForce", &GameplayConfig::bombMaxForce);
    return info;
}

/*
 * Builds the tag constants, each from the string handed to NamedTag; that string can differ from
 * the constant's identifier, as BASKET carries "bolt" and AIR_FLOW_BODY "airFlow".
 */
#include "game/location/Tag.h"

namespace boltreef::game::location {

const Tag Tag::PLAYER{"player"};
const Tag Tag::BASKET{"bolt"};
const Tag Tag::BOMB{"bomb"};
const Tag Tag::SPRING{"spring"};
const Tag Tag::WAY_POINT{"wayPoint"};
const Tag Tag::AIR_FLOW_BODY{"airFlow"};
const Tag Tag::AIR_FLOW_SENSOR{"airFlowSensor"};
const Tag Tag::ROCKET{"rocket"};
const Tag Tag::BONUS{"bonus"};
const Tag Tag::CANNON1{"cannon1"};
const Tag Tag::CANNON2{"cannon2"};
const Tag Tag::TUBE_SENSOR{"tubeSensor"};
const Tag Tag::DYNAMIC{"dynamic"};

}  // namespace boltreef::game::location

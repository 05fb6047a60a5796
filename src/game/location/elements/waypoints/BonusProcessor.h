/*
 * A collectible processor whose constructor fixes the pictures, tag and action of a bonus.
 */
#pragma once
#include "game/location/elements/waypoints/CollectibleProcessor.h"

namespace boltreef::game::location::elements::waypoints {

class BonusProcessor : public CollectibleProcessor {
public:
    BonusProcessor();
};

}  // namespace boltreef::game::location::elements::waypoints

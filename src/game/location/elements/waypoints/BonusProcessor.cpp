/*
 * Sets up the shared collectible processor for bonuses.
 */
#include "game/location/elements/waypoints/BonusProcessor.h"

#include "game/location/Tag.h"
#include "game/location/elements/waypoints/BonusAction.h"

namespace boltreef::game::location::elements::waypoints {

// The hiding name comes from BonusAction, so the picture prepared at load matches the action's own
// fallback.
BonusProcessor::BonusProcessor()
    : CollectibleProcessor("McBonus", "McBonusAnim", BonusAction::HIDING, Tag::BONUS, &collect<BonusAction>) {}

}  // namespace boltreef::game::location::elements::waypoints

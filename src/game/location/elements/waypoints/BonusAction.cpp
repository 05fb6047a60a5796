/*
 * Supplies the bonus sound for the collecting steps that CollectAction runs.
 */
#include "game/location/elements/waypoints/BonusAction.h"

#include "media/Sounds.h"

namespace boltreef::game::location::elements::waypoints {

void BonusAction::playSound() { app().sound().play(media::Sounds::collect_star); }

}  // namespace boltreef::game::location::elements::waypoints

/*
 * Plays the bonus sound for a taken way point through the application's sound object.
 */
#include "game/location/elements/waypoints/WayPointAction.h"

#include "media/Sounds.h"

namespace boltreef::game::location::elements::waypoints {

void WayPointAction::playSound() { app().sound().playSafe(media::Sounds::nut_takes_bonus); }

}  // namespace boltreef::game::location::elements::waypoints

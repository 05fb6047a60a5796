#include "game/location/LevelAnimations.h"

#include "engine/cache/BitmapCache.h"
#include "engine/cache/ClipPrerenderer.h"
#include "game/location/LocationTemplates.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location {

const std::vector<std::string>& LevelAnimations::kinds() {
    static const std::vector<std::string> names = {
        "McNutCompleteAnim",  "McBonusAnim",        "McBonusHiding",     "McWayPointAnim",    "McWayPointHiding",
        "McDisCircle2Anim",   "McDisCircle2Hiding", "McDisRect1Anim",    "McDisRect1Hiding",  "McDisRect2Anim",
        "McDisRect2Hiding",   "McDisSquare1Anim",   "McDisSquare1Hiding", "McDisSquare2Anim", "McDisSquare2Hiding",
        "McContactBang",      "McSpringAnim",       "McSpringE",         "McBombAnim",        "McBombIdleAnim"};
    return names;
}

int LevelAnimations::prerender() {
    engine::cache::BitmapCache& cache = engine::cache::BitmapCache::instance();
    int rendered = 0;
    for (const std::string& kind : kinds()) {
        if (cache.contains(kind) && !cache.getFrames(kind)->empty()) continue;
        if (!LocationTemplates::exists(kind)) continue;
        auto clip = LocationTemplates::instantiate(kind);
        engine::cache::ClipPrerenderer(clip, cache.getFrames(kind)).renderAllFrames();
        ++rendered;
    }
    return rendered;
}

}  // namespace boltreef::game::location

/*
 * Looks in the bitmap cache for a kind's frames and, when there are none and no cache job is under
 * way, renders them on the spot into the list the cache handed out.
 */
#include "game/location/LevelAnimations.h"

#include "engine/cache/BitmapCache.h"
#include "engine/cache/ClipPrerenderer.h"
#include "game/app/Application.h"
#include "game/app/PrepareCacheCommand.h"
#include "game/location/LocationTemplates.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location {

bool LevelAnimations::ensureRendered(const std::string& kind) {
    engine::cache::BitmapCache& cache = engine::cache::BitmapCache::instance();
    std::shared_ptr<engine::cache::BitmapFrameList> frames = cache.getFrames(kind);
    if (!frames->empty()) return true;
    const app::PrepareCacheCommand& job = app::Application::instance().prepareCacheCommand();
    // A job never run or already finished does not hold rendering back; only one in between does.
    if (job.executed() && !job.completed()) return false;
    if (!LocationTemplates::exists(kind)) return false;
    engine::cache::ClipPrerenderer(LocationTemplates::instantiate(kind), frames).renderAllFrames();
    return !frames->empty();
}

}  // namespace boltreef::game::location

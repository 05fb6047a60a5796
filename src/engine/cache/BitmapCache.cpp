/*
 * Hands out one shared frame list per key, creating it on first request so that later callers
 * receive the same list.
 */
#include "engine/cache/BitmapCache.h"

namespace boltreef::engine::cache {

BitmapCache& BitmapCache::instance() {
    static BitmapCache shared;
    return shared;
}

std::shared_ptr<BitmapFrameList> BitmapCache::getFrames(const std::string& key) {
    std::shared_ptr<BitmapFrameList>& list = lists_[key];
    if (!list) list = std::make_shared<BitmapFrameList>();
    return list;
}

}  // namespace boltreef::engine::cache

#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/cache/BitmapFrame.h"

namespace boltreef::engine::cache {

// Prerendered animations by key (a clip kind's name). One shared instance lives for
// the whole program; other instances serve tests and tools.
class BitmapCache {
public:
    static BitmapCache& instance();
    // The same as instance().contains(key) and instance().getFrames(key).
    static bool has(const std::string& key) { return instance().contains(key); }
    static std::shared_ptr<BitmapFrameList> framesOf(const std::string& key) { return instance().getFrames(key); }

    bool contains(const std::string& key) const { return lists_.count(key) != 0; }
    // The cache's own list for the key, created empty on first request: whoever fills it fills the cache.
    std::shared_ptr<BitmapFrameList> getFrames(const std::string& key);
    std::size_t size() const { return lists_.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<BitmapFrameList>> lists_;
};

}  // namespace boltreef::engine::cache

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/commands/AsincCommand.h"
#include "platform/commands/EnterFrameProcessor.h"
#include "common/commands/ICancelableCommand.h"
#include "engine/cache/BitmapCache.h"
#include "platform/display/DisplayObject.h"

namespace boltreef::engine::cache {

// Fills a bitmap cache with many clips, one after another in the order added, a
// slice of rendering per frame tick (a budget in milliseconds of the program clock).
// The cache's lists grow while it runs.
class CachePrerenderer : public platform::commands::AsincCommand, public common::commands::ICancelableCommand {
public:
    // Makes a fresh clip of a kind (a symbol name).
    using ClipFactory = std::function<std::shared_ptr<platform::display::DisplayObject>(const std::string& kind)>;

    // Without a factory, kinds are made from the symbol library.
    explicit CachePrerenderer(BitmapCache& cache, ClipFactory factory = {});
    ~CachePrerenderer() override;

    CachePrerenderer& addClasses(const std::vector<std::string>& kinds);
    // A new clip of the kind, keyed by the kind's name.
    CachePrerenderer& addClass(const std::string& kind);
    // A key added before: "Object with key='KEY' is already added".
    CachePrerenderer& addClip(const std::string& key, std::shared_ptr<platform::display::DisplayObject> clip);
    // Takes effect at once, also while running.
    CachePrerenderer& setFrameTimeLimit(double milliseconds);
    double frameTimeLimit() const { return processor_.timeLimit(); }

    void execute() override;
    // Only while running; no completion follows.
    void cancel() override;
    bool isRunning() const { return running_; }

private:
    void onProcessorComplete();

    BitmapCache& cache_;
    ClipFactory factory_;
    platform::commands::EnterFrameProcessor processor_;
    std::unordered_set<std::string> keys_;
    bool running_ = false;
};

}  // namespace boltreef::engine::cache

/*
 * Queues clips for rendering and lets a frame-driven processor work through them. Each added clip
 * becomes a ClipPrerenderer that writes straight into the cache's list for its key, so nothing has
 * to be copied at the end. The processor's completion comes back through onProcessorComplete,
 * which passes it on to this command's own listeners.
 */
#include "engine/cache/CachePrerenderer.h"

#include "common/errors/ContractErrors.h"
#include "engine/cache/ClipPrerenderer.h"
#include "platform/symbols/SymbolLibrary.h"

namespace boltreef::engine::cache {

CachePrerenderer::CachePrerenderer(BitmapCache& cache, ClipFactory factory)
    : cache_(cache), factory_(std::move(factory)) {
    if (!factory_) {
        factory_ = [](const std::string& kind) { return platform::symbols::SymbolLibrary::instance().create(kind); };
    }
    // The processor is a member, so its listener cannot outlive us.
    processor_.completeEvent().addListener(
        common::commands::IAsincCommand::CompleteEvent::Listener0::bind(this, &CachePrerenderer::onProcessorComplete));
}

CachePrerenderer::~CachePrerenderer() = default;

CachePrerenderer& CachePrerenderer::addClasses(const std::vector<std::string>& kinds) {
    for (const std::string& kind : kinds) addClass(kind);
    return *this;
}

CachePrerenderer& CachePrerenderer::addClass(const std::string& kind) {
    std::shared_ptr<platform::display::DisplayObject> clip = factory_(kind);
    if (!clip) throw common::errors::ItemNotFoundError("Clip kind is not found: " + kind);
    // The statistics name a clip by its kind.
    if (clip->name().empty()) clip->setName(kind);
    return addClip(kind, std::move(clip));
}

CachePrerenderer& CachePrerenderer::addClip(const std::string& key, std::shared_ptr<platform::display::DisplayObject> clip) {
    if (keys_.count(key) != 0) throw common::errors::GameError("Object with key='" + key + "' is already added");
    if (!clip) throw common::errors::NullPointerError();
    keys_.insert(key);
    // Asking for the list creates the cache entry, so the cache contains the key before a single
    // frame is drawn. A list that already holds enough frames makes the new prerenderer complete
    // from the start.
    processor_.addTarget(std::make_shared<ClipPrerenderer>(std::move(clip), cache_.getFrames(key)));
    return *this;
}

CachePrerenderer& CachePrerenderer::setFrameTimeLimit(double milliseconds) {
    processor_.setTimeLimit(milliseconds);
    return *this;
}

void CachePrerenderer::execute() {
    processor_.execute();
    running_ = true;
}

void CachePrerenderer::cancel() {
    if (!running_) return;
    running_ = false;
    processor_.cancel();
}

void CachePrerenderer::onProcessorComplete() {
    // Cleared before the dispatch, so that a listener asking isRunning() is told false.
    running_ = false;
    dispatchComplete();
}

}  // namespace boltreef::engine::cache

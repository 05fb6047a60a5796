/*
 * Runs the prerendering of the clip kinds once and reports its completion as the command's own.
 * execute builds and starts the prerenderer, enforce raises its time limit, and onPrerendered
 * passes the end on to listeners.
 */
#include "game/app/PrepareCacheCommand.h"

#include <string>
#include <vector>

#include "engine/cache/ClipPrerenderer.h"

namespace boltreef::game::app {

PrepareCacheCommand::PrepareCacheCommand(engine::cache::BitmapCache& cache,
                                         engine::cache::CachePrerenderer::ClipFactory factory)
    : cache_(cache), factory_(std::move(factory)) {}

PrepareCacheCommand::~PrepareCacheCommand() = default;

void PrepareCacheCommand::execute() {
    if (executed_) return;
    executed_ = true;
    prerenderer_ = std::make_unique<engine::cache::CachePrerenderer>(cache_, factory_);
    prerenderer_->setFrameTimeLimit(IDLE_TIME_LIMIT);
    prerenderer_->addClasses(std::vector<std::string>(CLIP_KINDS.begin(), CLIP_KINDS.end()));
    // The prerenderer is ours, so its listener cannot outlive us.
    prerenderer_->onComplete(common::commands::IAsincCommand::CompleteEvent::Listener0::bind(
        this, &PrepareCacheCommand::onPrerendered));
    // Comes last, so that the limit, the kinds and the listener are in place before work starts.
    prerenderer_->execute();
}

void PrepareCacheCommand::enforce() {
    // execute creates the prerenderer used below and sets its limit to 10, which the next line
    // raises to 100.
    if (!executed_) execute();
    prerenderer_->setFrameTimeLimit(FORCE_TIME_LIMIT);
}

void PrepareCacheCommand::onPrerendered() {
    logger_.debug("Render stats:\n" + engine::cache::ClipPrerenderer::getDetailedStats());
    // Set before the dispatch, so a listener that asks completed gets true.
    completed_ = true;
    dispatchComplete();
}

}  // namespace boltreef::game::app

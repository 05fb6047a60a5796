#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "common/logging/Logger.h"
#include "engine/cache/BitmapCache.h"
#include "engine/cache/CachePrerenderer.h"
#include "game/app/AsincAppCommand.h"

namespace boltreef::game::app {

// The start-up job that prerenders every level animation into the bitmap cache while
// the player is still in the menus (IDLE_TIME_LIMIT ms a tick), and hurries when a
// level waits for it (FORCE_TIME_LIMIT ms a tick). It runs once per program run.
class PrepareCacheCommand : public AsincAppCommand {
public:
    static constexpr double IDLE_TIME_LIMIT = 10;    // milliseconds of rendering per frame tick
    static constexpr double FORCE_TIME_LIMIT = 100;  // milliseconds of rendering per frame tick
    // The animations the level elements show, in the order they are rendered.
    static constexpr std::array<std::string_view, 37> CLIP_KINDS{
        "McNutCompleteAnim", "McCannonFront",     "McCannonIdle",       "McCannonActive",   "McCannonReady",
        "McCannonFire",      "McSharkIdle",       "McSharkReady",       "McSharkHiding",    "McSharkStars",
        "McAirFlowAnim",     "McAirFlowIdle",     "McBonusAnim",        "McBonusHiding",    "McWayPointAnim",
        "McWayPointHiding",  "McSpiderAnim",      "McSpiderIdle",       "McDisCircle2Anim", "McDisCircle2Hiding",
        "McDisRect1Anim",    "McDisRect1Hiding",  "McDisRect2Anim",     "McDisRect2Hiding", "McDisSquare1Anim",
        "McDisSquare1Hiding", "McDisSquare2Anim", "McDisSquare2Hiding", "McContactBang",    "McSpringAnim",
        "McSpringE",         "McBombAnim",        "McBombIdleAnim",     "McCrabIdle",       "McCrabMove",
        "McTubeFlowAnim",    "McTouchBubble"};

    // The shared cache and the symbol library unless told otherwise (tests, tools).
    explicit PrepareCacheCommand(engine::cache::BitmapCache& cache = engine::cache::BitmapCache::instance(),
                                 engine::cache::CachePrerenderer::ClipFactory factory = {});
    ~PrepareCacheCommand() override;

    // Only the first call starts the job.
    void execute() override;
    // Starts the job if it has not started, and raises its budget to FORCE_TIME_LIMIT.
    void enforce();

    bool executed() const { return executed_; }
    bool completed() const { return completed_; }
    // The budget now in force (0 before the job starts).
    double frameTimeLimit() const { return prerenderer_ ? prerenderer_->frameTimeLimit() : 0; }

private:
    void onPrerendered();

    engine::cache::BitmapCache& cache_;
    engine::cache::CachePrerenderer::ClipFactory factory_;
    std::unique_ptr<engine::cache::CachePrerenderer> prerenderer_;
    bool executed_ = false;
    bool completed_ = false;
    common::logging::Logger logger_{"PrepareCacheCommand"};
};

}  // namespace boltreef::game::app

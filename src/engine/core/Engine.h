#pragma once
#include <cstdint>
#include <utility>

#include "common/events/EventSender.h"
#include "common/logging/Logger.h"
#include "engine/core/GroupBase.h"
#include "engine/core/NameManager.h"
#include "engine/core/ProcessManager.h"
#include "motion/TweenManager.h"

namespace boltreef::engine::core {

// Root of a running level's element tree: owns the name counters, the frame loop
// and the level's own tween manager, which pauses, resumes and ends with it.
// created -> started (ticking) <-> paused -> stopped.
class Engine : public GroupBase {
public:
    using EngineEvent = common::events::EventSender<Engine>;

    Engine();
    ~Engine() override;

    std::string_view className() const override { return "Engine"; }

    // Initializes the whole tree (children first) and starts ticking.
    void start();
    // Disposes the whole tree and stops ticking.
    void stop();
    // Both require a started engine; a repeated call does nothing and sends no event.
    void pause();
    void resume();
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused ? pause() : resume(); }

    // Runs `count` ticks at once, paused or not; stops early when a tick stops the engine.
    void doStepsForce(int count = 1);
    std::uint32_t currentTick() const { return processManager_.currentTick(); }

    EngineEvent& pauseEvent() { return pauseEvent_; }
    EngineEvent& resumeEvent() { return resumeEvent_; }

    // Tweens of level objects: they freeze while the engine is paused and end when it stops.
    motion::TweenManager& tweenManager() { return tweens_; }
    // A new tween on the engine's own manager (a shared_ptr target or a plain pointer, see
    // TweenManager::tween); a negative duration takes the manager's default.
    template <class Target>
    motion::Tweener& tween(Target&& target, double durationMs = -1) {
        return tweens_.tween(std::forward<Target>(target), durationMs);
    }

    NameManager& nameManager() { return nameManager_; }
    ProcessManager& processManager() { return processManager_; }

private:
    // Ends the tick subscription and the level's tweens.
    void stopTicking();

    bool paused_ = false;
    NameManager nameManager_;
    ProcessManager processManager_{this};
    motion::TweenManager tweens_;
    EngineEvent pauseEvent_{*this};
    EngineEvent resumeEvent_{*this};
    common::logging::Logger logger_;
};

}  // namespace boltreef::engine::core

#pragma once
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/core/Engine.h"

namespace boltreef::game::data {
class LevelModel;
}
namespace boltreef::physics {
class PhysicsWorld;
class TemplateBodyFactory;
}  // namespace boltreef::physics
namespace boltreef::platform::display {
class DisplayContainer;
}
namespace boltreef::game::location::walkthrough {
class ActionPlayer;
class ActionRecorder;
class RecordableAction;
}  // namespace boltreef::game::location::walkthrough
namespace boltreef::game::location::elements::tips {
class TipsController;
}

namespace boltreef::game::location {

// One running level: its element tree and frame loop, physics world, drawing layers, walkthrough
// recorder and player. At most one exists at a time, reached through `instance`.
// Tick order: recorder, player, physics step, scene components, tips, the actors in build order,
// then the bubble and fish controllers.
class GameLocation {
public:
    // Builds the level (not started) and makes it the current one. GameError "Game instance
    // already exists" when there is one. An error while building leaves none.
    static GameLocation& createInstance(std::shared_ptr<data::LevelModel> level);
    // Stops and drops the current level. GameError "Instance does not exists" when there is none.
    static void disposeInstance();
    static GameLocation* instance();
    // The current level; NotInitializedError when there is none.
    static GameLocation& current();

    GameLocation();
    ~GameLocation();
    GameLocation(const GameLocation&) = delete;
    GameLocation& operator=(const GameLocation&) = delete;

    int wayPointsCount = 0;
    int scorePoints = 0;
    int prevMedalNum = 0;
    bool completed = false;
    bool failed = false;
    bool walkthroughMode = false;
    bool finished() const { return completed || failed; }

    std::unique_ptr<physics::TemplateBodyFactory> bodyFactory;
    std::shared_ptr<data::LevelModel> levelModel;

    // Root of everything the level draws; the screen puts it below its own buttons.
    std::shared_ptr<platform::display::DisplayContainer> content;
    std::shared_ptr<engine::core::Engine> engine;
    std::shared_ptr<walkthrough::ActionRecorder> actionRecorder;
    std::shared_ptr<walkthrough::ActionPlayer> actionPlayer;
    std::shared_ptr<physics::PhysicsWorld> world;
    std::shared_ptr<elements::tips::TipsController> tips;

    // Starts the engine and forces three ticks: the first takes the tree's processors in, the next
    // two run them, so the first shown frame is tick 4.
    void start();
    // Stops ticking and keeps taps away from the level's pictures; resume undoes both.
    void pause();
    void resume();
    bool paused() const;

    // Every player action on a level element goes through here: run at the start of the next tick.
    void recordAction(std::shared_ptr<walkthrough::RecordableAction> action);
    // Replays `walkthrough` (a level's <walkthrough> or the recorder's <actions>) without tips.
    void playWalkthrough(pugi::xml_node walkthrough);

private:
    // Stops the engine if it runs; safe on a level that never started.
    void stopEngine();
};

}  // namespace boltreef::game::location

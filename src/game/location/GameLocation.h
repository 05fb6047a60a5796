#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
namespace boltreef::engine::scene {
class VectorLayer;
class VectorScene;
}  // namespace boltreef::engine::scene
namespace boltreef::engine::rendering {
class BitmapClipRenderer;
class DisplayObjectRenderer;
}  // namespace boltreef::engine::rendering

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
    // A replay shown to the player as the solution ends as a won game does (the result saved, the
    // complete dialog); any other replay pauses once the nut is on the bolt.
    bool walkthroughCompletesLevel = false;
    bool finished() const { return completed || failed; }
    // The tick in which the nut reached a bolt (0 while it has not): the level is won from then on,
    // before the screwing animation and the result.
    std::uint32_t nutCaughtTick = 0;

    std::unique_ptr<physics::TemplateBodyFactory> bodyFactory;
    std::shared_ptr<data::LevelModel> levelModel;

    // Root of everything the level draws; the screen puts it below its own buttons.
    std::shared_ptr<platform::display::DisplayContainer> content;
    std::shared_ptr<engine::core::Engine> engine;
    std::shared_ptr<walkthrough::ActionRecorder> actionRecorder;
    std::shared_ptr<walkthrough::ActionPlayer> actionPlayer;
    std::shared_ptr<physics::PhysicsWorld> world;
    // Draws into `content`: the back, middle and fore layers, back to front.
    std::shared_ptr<engine::scene::VectorScene> scene;
    std::shared_ptr<engine::scene::VectorLayer> backLayer;
    std::shared_ptr<engine::scene::VectorLayer> middleLayer;
    std::shared_ptr<engine::scene::VectorLayer> foreLayer;
    std::shared_ptr<elements::tips::TipsController> tips;
    // Pictures placed once that take no part in ticks (the background's still parts): kept here,
    // outside the tree, for as long as the level shows them.
    std::vector<std::shared_ptr<engine::rendering::DisplayObjectRenderer>> stillPictures;

    // The physics shapes drawn over the faded layers.
    bool debugDrawEnabled() const { return debugDrawEnabled_; }
    void setDebugDrawEnabled(bool enabled);

    // A clip renderer over the cached frames of `graphic`, on `layer` (the middle one by default);
    // not added to anything.
    std::shared_ptr<engine::rendering::BitmapClipRenderer> createAnimation(
        const std::string& graphic, std::shared_ptr<engine::scene::VectorLayer> layer = nullptr) const;
    // The same on no layer, so nothing shows yet: made while the level is built for a moment of
    // play (a vanishing clip, a blast), so that the moment itself makes no new pictures.
    std::shared_ptr<engine::rendering::BitmapClipRenderer> prepareAnimation(const std::string& graphic) const;
    // The unscaled, stopped picture of `graphic` that bodies are outlined from, made on first
    // request and kept with the level: states that change an actor's body in play read it again.
    // Processors ask for it while the level is built, so that no moment of play makes it.
    platform::display::DisplayContainer& bodyTemplate(const std::string& graphic);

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
    bool debugDrawEnabled_ = false;
    std::map<std::string, std::shared_ptr<platform::display::DisplayContainer>, std::less<>> bodyTemplates_;
    // Stops the engine if it runs; safe on a level that never started.
    void stopEngine();
};

}  // namespace boltreef::game::location

/*
 * Builds, runs and tears down the single current level, held in one static slot that the static
 * methods share. Construction wires the engine's tree, LocationBuilder fills the level, start
 * makes pictures and sounds ready and forces the first ticks, and disposal empties the slot, stops
 * the engine and then destroys the level. Body templates are made once per graphic and lent out by
 * reference, while each animation is a new renderer over cached frames. Pausing, recording and
 * replay are passed on to the engine, recorder and player.
 */
#include "game/location/GameLocation.h"

#include "common/errors/ContractErrors.h"
#include "engine/cache/BitmapCache.h"
#include "engine/rendering/BitmapClipRenderer.h"
#include "engine/scene/VectorLayer.h"
#include "engine/scene/VectorScene.h"
#include "physics/DebugDraw.h"
#include "game/app/Application.h"
#include "game/data/LevelModel.h"
#include "game/location/LevelAnimations.h"
#include "game/location/LocationBuilder.h"
#include "game/location/LocationTemplates.h"
#include "game/location/elements/tips/TipsController.h"
#include "game/location/walkthrough/ActionPlayer.h"
#include "game/location/walkthrough/ActionRecorder.h"
#include "media/EffectsPlayer.h"
#include "media/Sounds.h"
#include "motion/TweenManager.h"
#include "physics/PhysicsWorld.h"
#include "physics/TemplateBodyFactory.h"
#include "platform/display/DisplayContainer.h"

namespace boltreef::game::location {

using common::errors::GameError;

namespace {
// Tweens a level may run at once (points labels, tips, the cannon's barrel), made ready before it
// starts so that none of its moments allocates one.
constexpr std::size_t TWEENS_AT_ONCE = 32;
// Pictures that may join a layer in play.
constexpr std::size_t PICTURES_JOINING = 32;

std::unique_ptr<GameLocation>& currentLocation() {
    static std::unique_ptr<GameLocation> location;
    return location;
}
}  // namespace

GameLocation& GameLocation::createInstance(std::shared_ptr<data::LevelModel> level) {
    std::unique_ptr<GameLocation>& slot = currentLocation();
    if (slot) throw GameError("Game instance already exists");
    // The slot is filled before building, so that code run by the builder can already reach the
    // level through current.
    slot = std::make_unique<GameLocation>();
    try {
        LocationBuilder(std::move(level)).buildInto(*slot);
    } catch (...) {
        // Destroys the half-built level, so that a later createInstance is not refused.
        slot.reset();
        throw;
    }
    return *slot;
}

void GameLocation::disposeInstance() {
    std::unique_ptr<GameLocation>& slot = currentLocation();
    if (!slot) throw GameError("Instance does not exists");
    // Cleared first: what the engine's disposal runs must not find a level half torn down.
    std::unique_ptr<GameLocation> location = std::move(slot);
    // The level itself is destroyed as this function returns, after its engine has stopped.
    location->stopEngine();
}

GameLocation* GameLocation::instance() { return currentLocation().get(); }

GameLocation& GameLocation::current() {
    GameLocation* location = instance();
    if (location == nullptr) throw common::errors::NotInitializedError("No level is running");
    return *location;
}

GameLocation::GameLocation()
    : content(std::make_shared<platform::display::DisplayContainer>()),
      engine(std::make_shared<engine::core::Engine>()),
      actionRecorder(std::make_shared<walkthrough::ActionRecorder>()),
      actionPlayer(std::make_shared<walkthrough::ActionPlayer>()),
      world(std::make_shared<physics::PhysicsWorld>(false)),
      scene(std::make_shared<engine::scene::VectorScene>(content)),
      backLayer(std::make_shared<engine::scene::VectorLayer>()),
      middleLayer(std::make_shared<engine::scene::VectorLayer>()),
      foreLayer(std::make_shared<engine::scene::VectorLayer>()),
      tips(std::make_shared<elements::tips::TipsController>(content)) {
    motion::TweenManager::reserve(TWEENS_AT_ONCE);
    // This order is the order of initialization, and so of ticking.
    engine->addComponent(actionRecorder);
    engine->addComponent(actionPlayer);
    engine->addComponent(world);
    engine->addComponent(scene);
    engine->addComponent(tips);
    scene->addComponent(backLayer);
    scene->addComponent(middleLayer);
    scene->addComponent(foreLayer);
}

GameLocation::~GameLocation() {
    stopEngine();
    // The parent may hold the content too and would go on showing it after the level is gone.
    if (content && content->parent() != nullptr) content->parent()->removeChild(content.get());
}

void GameLocation::stopEngine() {
    // A level that failed to build never started its engine, and after disposeInstance the
    // destructor calls this again; the checks cover both.
    if (engine && engine->isInitialized() && !engine->isDisposed()) engine->stop();
}

void GameLocation::start() {
    // Done before the engine starts, because the forced ticks already run the level.
    for (const auto& layer : {backLayer, middleLayer, foreLayer}) layer->reserve(PICTURES_JOINING);
    app::Application::instance().sound().prepare(media::Sounds::effects());
    engine->start();
    engine->doStepsForce(3);
}

void GameLocation::pause() {
    engine->pause();
    content->setMouseChildren(false);
}

void GameLocation::resume() {
    engine->resume();
    content->setMouseChildren(true);
}

void GameLocation::setDebugDrawEnabled(bool enabled) {
    // Without this, enabling twice would add a second DebugDraw.
    if (enabled == debugDrawEnabled_) return;
    debugDrawEnabled_ = enabled;
    for (const auto& layer : {backLayer, middleLayer, foreLayer}) layer->content()->setAlpha(enabled ? 0.2 : 1);
    if (enabled) {
        scene->addComponent(std::make_shared<physics::DebugDraw>(world, content));
    } else {
        scene->removeComponentByType<physics::DebugDraw>();
    }
}

std::shared_ptr<engine::rendering::BitmapClipRenderer> GameLocation::createAnimation(
    const std::string& graphic, std::shared_ptr<engine::scene::VectorLayer> layer) const {
    auto renderer = prepareAnimation(graphic);
    renderer->setLayer(layer ? std::move(layer) : middleLayer);
    return renderer;
}

std::shared_ptr<engine::rendering::BitmapClipRenderer> GameLocation::prepareAnimation(const std::string& graphic) const {
    // The result is not needed: false can also mean that the cache job is still at work and fills
    // the cache itself.
    LevelAnimations::ensureRendered(graphic);
    return std::make_shared<engine::rendering::BitmapClipRenderer>(engine::cache::BitmapCache::framesOf(graphic));
}

platform::display::DisplayContainer& GameLocation::bodyTemplate(const std::string& graphic) {
    auto kept = bodyTemplates_.find(graphic);
    if (kept == bodyTemplates_.end()) {
        auto picture = LocationTemplates::instantiate(graphic);
        // Stopped before it is kept, so that bodies made from it at different moments are outlined
        // from the same picture.
        LocationTemplates::stopAll(*picture);
        kept = bodyTemplates_.emplace(graphic, std::move(picture)).first;
    }
    // Valid for as long as the level, since the map owns the picture. Callers share it, and a
    // scale that one of them sets stays for the next.
    return *kept->second;
}

bool GameLocation::paused() const { return engine->paused(); }

void GameLocation::recordAction(std::shared_ptr<walkthrough::RecordableAction> action) {
    actionRecorder->addAction(std::move(action));
}

void GameLocation::playWalkthrough(pugi::xml_node walkthrough) {
    walkthroughMode = true;
    // A second replay finds the tips already out of the tree.
    if (tips && tips->parent() != nullptr) engine->removeComponent(*tips);
    actionPlayer->play(walkthrough);
}

}  // namespace boltreef::game::location

#include "game/location/elements/fish/FishController.h"

#include <cmath>

#include "engine/cache/BitmapCache.h"
#include "engine/core/Engine.h"
#include "game/location/ActorEntity.h"
#include "game/location/GameLocation.h"
#include "game/location/LevelAnimations.h"
#include "game/location/elements/fish/FishRenderer.h"

namespace boltreef::game::location::elements::fish {

FishController::FishController(std::uint64_t seed) : random_(std::make_shared<common::utils::Random>(seed)) {}

int FishController::fishCount(double random) {
    const double limit = MIN_FISH_COUNT + random * MAX_FISH_COUNT;
    int count = 0;
    while (count < limit) ++count;
    return count;
}

void FishController::onInitialize() {
    LocController::onInitialize();
    if (!LevelAnimations::ensureRendered(FishRenderer::GRAPHIC)) return;
    const int count = fishCount(random_->next());
    school_->reserve(count);
    for (int i = 0; i < count; ++i) addFish();
}

void FishController::addFish() {
    auto fish = std::make_shared<ActorEntity>();
    // One name for every fish: no name in the level, generated or not, depends on how many swim.
    fish->setName(NAME);
    fish->setPosition(std::make_shared<ActorEntity::Position>(random_->next() * AREA_WIDTH, random_->next() * AREA_HEIGHT));
    fish->setRotation(std::make_shared<ActorEntity::Rotation>());
    auto renderer = std::make_shared<FishRenderer>(engine::cache::BitmapCache::framesOf(FishRenderer::GRAPHIC));
    renderer->content()->setScale(MIN_FISH_SCALE + random_->next() * MAX_FISH_SCALE);
    // Behind the level's pieces, in front of the sea floor: a fish never hides what the player plays with.
    renderer->setLayer(loc().backLayer);
    engine()->addComponent(fish);
    fish->setRenderer(renderer);
    fish->setDynamic(true);
    fish->setState(std::make_shared<FishIdleState>(school_, random_));
}

}  // namespace boltreef::game::location::elements::fish

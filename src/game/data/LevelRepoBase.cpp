/*
 * Builds a level's model on first request and caches it only after reading and checking have
 * succeeded, so a failed number is tried again next time.
 */
#include "game/data/LevelRepoBase.h"

#include <string>

namespace boltreef::game::data {

std::shared_ptr<LevelModel> LevelRepoBase::getLevel(int number) {
    auto cached = cache_.find(number);
    if (cached != cache_.end()) return cached->second;
    auto model = std::make_shared<LevelModel>(readLevel(number));
    model->num = number;
    model->name = "Level " + std::to_string(number);
    cache_.emplace(number, model);
    return model;
}

}  // namespace boltreef::game::data

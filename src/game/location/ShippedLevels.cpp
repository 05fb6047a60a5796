/*
 * Loads each level of the sequence in turn and keeps the numbers of those whose walkthrough has an
 * action element; an empty walkthrough does not count.
 */
#include "game/location/ShippedLevels.h"

#include "game/data/EmbeddedLevelRepo.h"
#include "game/data/LevelModel.h"

namespace boltreef::game::location {

std::vector<int> ShippedLevels::withWalkthrough() {
    data::EmbeddedLevelRepo repo;
    std::vector<int> numbers;
    for (int number = 1; number <= repo.levelsCount(); ++number) {
        if (repo.getLevel(number)->walkthrough().child("action")) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace boltreef::game::location

#pragma once
#include <map>
#include <memory>

#include "game/data/LevelModel.h"
#include "game/data/XmlDocument.h"

namespace boltreef::game::data {

// Levels by number, each parsed once on first use and kept for the rest of the run, so a
// restarted level is built from the same model.
class LevelRepoBase {
public:
    // Levels of the game's sequence: the last level, and the ones that count for medals
    // and the total score.
    static constexpr int LEVELS_COUNT = 30;

    virtual ~LevelRepoBase() = default;

    int levelsCount() const { return LEVELS_COUNT; }
    // The model of level `number`, named "Level <number>", with num = number whatever the
    // document says. Errors of readLevel pass through; nothing is cached then.
    std::shared_ptr<LevelModel> getLevel(int number);

protected:
    // The parsed document of level `number`.
    virtual std::shared_ptr<XmlDocument> readLevel(int number) = 0;

private:
    std::map<int, std::shared_ptr<LevelModel>> cache_;
};

}  // namespace boltreef::game::data

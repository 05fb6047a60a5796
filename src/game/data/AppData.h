#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "common/logging/Logger.h"
#include "game/data/DomainConfig.h"
#include "game/data/EmbeddedLevelRepo.h"
#include "game/data/GameConfig.h"
#include "game/data/GameMode.h"
#include "game/data/LevelInfo.h"
#include "game/data/LevelModel.h"
#include "game/data/SOData.h"

namespace boltreef::game::data {

// The application's data: the level repository, the configuration, the current mode and
// level, and the player's progress in the local record "settings":
//   "level<N>"          {levelNum, wayPointCount, score}: best run of level N
//   "activeLevelNum"    integer: highest level opened (absent: 1)
//   "debugDrawEnabled"  boolean: physics debug drawing in levels (absent: false)
class AppData {
public:
    static constexpr int OPENED_LEVELS_COUNT = 4;  // levels 1 to 4 are always open
    static constexpr const char* RECORD_NAME = "settings";
    static constexpr const char* ACTIVE_LEVEL_NUM_KEY = "activeLevelNum";
    static constexpr const char* DEBUG_DRAW_ENABLED_KEY = "debugDrawEnabled";
    static constexpr int GOLD = 1, SILVER = 2, BRONZE = 3, NO_MEDAL = 0;

    // `hostName`: the host of the address the game was started from ("localhost" for the
    // installed game); selects the per-site settings (GameError "Domain config is not
    // found" when none matches). A saved record with values the game cannot use (see
    // ProgressRepair) is kept aside as it was, and play goes on with those values fixed.
    explicit AppData(std::string_view hostName = "localhost",
                     std::shared_ptr<platform::storage::IRecordStorage> storage = nullptr);

    const GameMode* gameMode = nullptr;
    std::shared_ptr<LevelModel> currentLevel;

    LevelRepoBase& levelRepo() { return levelRepo_; }
    const GameplayConfig& gameplayConfig() const { return config_.gameplay(); }
    const Materials& materials() const { return config_.materials(); }
    const GameConfig& config() const { return config_; }
    const DomainConfig& domainConfig() const { return *domainConfig_; }
    const std::string& introName() const { return domainConfig_->intro; }

    // A fresh LevelInfo for `number`, with the fields the record holds for it.
    LevelInfo getLevelInfo(int number) const;
    // Stores `info` under "level" + info.levelNum, written to disk at once.
    void saveLevelInfo(const LevelInfo& info);

    int activeLevelNum() const;
    // Opened levels stay open: a number not above the stored one changes nothing.
    void setActiveLevelNum(int number);

    bool debugDrawEnabled() const;
    void setDebugDrawEnabled(bool enabled);

    // How many of levels 1 to levelsCount were completed with all 3 way points.
    int getPerfectLevelsCount() const;
    // GOLD when all levelsCount levels were completed with 3 way points, SILVER from 20,
    // BRONZE from 10, else NO_MEDAL. Levels beyond the sequence do not count.
    int getMedalNum() const;
    // Sum of the best scores of levels 1 to levelsCount.
    int getTotalScore() const;

    SOData& store() { return store_; }

    static std::string levelKey(int number) { return "level" + std::to_string(number); }

private:
    GameConfig config_;
    const DomainConfig* domainConfig_;
    EmbeddedLevelRepo levelRepo_;
    SOData store_;
    common::logging::Logger logger_{common::logging::LogSender::ofClass("boltreef::game::data::AppData")};
};

}  // namespace boltreef::game::data

#include "game/data/AppData.h"

#include <algorithm>
#include <limits>

#include "game/data/StoredObject.h"

namespace boltreef::game::data {

using platform::storage::StorageObject;
using platform::storage::StorageValue;

namespace {
// "level" followed by decimal digits only: the keys levelKey makes.
bool isLevelKey(const std::string& key) {
    if (key.size() <= 5 || key.compare(0, 5, "level") != 0) return false;
    return key.find_first_not_of("0123456789", 5) == std::string::npos;
}
}  // namespace

AppData::AppData(std::string_view hostName, std::shared_ptr<platform::storage::IRecordStorage> storage)
    : config_(GameConfig::load()),
      domainConfig_(&config_.selectDomain(hostName)),
      store_(RECORD_NAME, std::move(storage)) {
    std::string problem = checkRecord();
    if (!problem.empty()) store_.setAside(problem);
}

std::string AppData::checkRecord() const {
    for (const auto& [key, value] : store_.data()) {
        if (key == ACTIVE_LEVEL_NUM_KEY) {
            const auto* number = std::get_if<std::int64_t>(&value);
            if (!number || *number > std::numeric_limits<int>::max() || *number < std::numeric_limits<int>::min()) {
                return "\"" + key + "\" is not a whole number";
            }
        } else if (key == DEBUG_DRAW_ENABLED_KEY) {
            if (!std::holds_alternative<bool>(value)) return "\"" + key + "\" is not true or false";
        } else if (isLevelKey(key)) {
            const auto* object = std::get_if<StorageObject>(&value);
            if (!object) return "\"" + key + "\" is not a level record";
            LevelInfo info;
            std::vector<std::string> wrong = StoredObject::apply(*object, info);
            if (!wrong.empty()) return "\"" + key + "\" field " + wrong.front() + " is not a whole number";
        }
    }
    return {};
}

LevelInfo AppData::getLevelInfo(int number) const {
    LevelInfo info(number);
    std::optional<StorageValue> stored = store_.getValue(levelKey(number));
    if (!stored) return info;
    if (const auto* object = std::get_if<StorageObject>(&*stored)) StoredObject::apply(*object, info);
    return info;
}

void AppData::saveLevelInfo(const LevelInfo& info) {
    store_.setValue(levelKey(info.levelNum), StoredObject::toStorage(info));
}

int AppData::activeLevelNum() const {
    StorageValue value = store_.getValue(ACTIVE_LEVEL_NUM_KEY, std::int64_t{1});
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? static_cast<int>(*number) : 1;
}

void AppData::setActiveLevelNum(int number) {
    if (number <= activeLevelNum()) {
        logger_.debug("activeLevelNum stays", activeLevelNum(), "(asked", number, ")");
        return;
    }
    store_.setValue(ACTIVE_LEVEL_NUM_KEY, std::int64_t{number});
}

bool AppData::debugDrawEnabled() const {
    StorageValue value = store_.getValue(DEBUG_DRAW_ENABLED_KEY, false);
    const bool* enabled = std::get_if<bool>(&value);
    return enabled && *enabled;
}

void AppData::setDebugDrawEnabled(bool enabled) { store_.setValue(DEBUG_DRAW_ENABLED_KEY, enabled); }

int AppData::getMedalNum() const {
    int complete = 0;
    for (int level = 1; level <= levelRepo_.levelsCount(); ++level) {
        if (getLevelInfo(level).wayPointCount >= 3) ++complete;
    }
    if (complete >= 30) return GOLD;
    if (complete >= 20) return SILVER;
    if (complete >= 10) return BRONZE;
    return NO_MEDAL;
}

int AppData::getTotalScore() const {
    // Wide enough for the 30 int scores: an edited record must not overflow the sum.
    long long total = 0;
    for (int level = 1; level <= levelRepo_.levelsCount(); ++level) total += getLevelInfo(level).score;
    return static_cast<int>(
        std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace boltreef::game::data

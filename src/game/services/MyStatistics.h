#pragma once
#include <string>

namespace boltreef::game::services {

// Device-side statistics kept in the device's local record: the current level.
class MyStatistics {
public:
    static constexpr const char* CUR_LEVEL_KEY = "game_cur_level";

    // `recordName`: the device's local record (LibConsts' SHARED_OBJECT_NAME).
    explicit MyStatistics(std::string recordName = "Quillon_so") : recordName_(std::move(recordName)) {}

    // Takes curLevel from the record, or writes the default 1 when the record has none.
    void initialize();
    int curLevel() const { return curLevel_; }
    // Written at once.
    void setCurLevel(int level);

private:
    std::string recordName_;
    int curLevel_ = 1;
};

}  // namespace boltreef::game::services

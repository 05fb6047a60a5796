#pragma once
#include "common/reflection/ClassInfo.h"

namespace boltreef::game::data {

// The saved record of one level: the best of its completed runs.
struct LevelInfo {
    static constexpr int MAX_WAY_POINTS = 3;  // a level's way points and bonuses

    int levelNum = 0;
    int wayPointCount = 0;  // most way points and bonuses taken in one completed run
    int score = 0;          // highest score of a completed run

    LevelInfo() = default;
    explicit LevelInfo(int levelNum_) : levelNum(levelNum_) {}
};

}  // namespace boltreef::game::data

template <>
const boltreef::common::reflection::ClassInfo<boltreef::game::data::LevelInfo>&
boltreef::common::reflection::classInfo<boltreef::game::data::LevelInfo>();

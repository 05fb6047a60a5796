/*
 * Registers the fields of a level's record. ProgressRepair matches the same three strings in saved
 * data, so a name changed here must be changed there too.
 */
#include "game/data/LevelInfo.h"

using boltreef::common::reflection::ClassInfo;
using boltreef::game::data::LevelInfo;

template <>
const ClassInfo<LevelInfo>& boltreef::common::reflection::classInfo<LevelInfo>() {
    static const auto info = ClassInfo<LevelInfo>("boltreef::game::data::LevelInfo")
                                 .field("levelNum", &LevelInfo::levelNum)
                                 .field("wayPointCount", &LevelInfo::wayPointCount)
                                 .field("score", &LevelInfo::score);
    return info;
}

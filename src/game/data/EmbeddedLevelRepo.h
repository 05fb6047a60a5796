#pragma once
#include <string>

#include "game/data/LevelRepoBase.h"

namespace boltreef::game::data {

// The level documents carried in the program: resources LEVEL1 to LEVEL36, the files
// assets/levels/level1.xml ... level36.xml. Levels 1 to 30 are the game's sequence; 31 to
// 36 are short trial layouts beyond it.
class EmbeddedLevelRepo : public LevelRepoBase {
public:
    static constexpr int DOCUMENTS_COUNT = 36;

    // "levels/level7.xml" for 7.
    static std::string resourcePath(int number);

protected:
    // ItemNotFoundError for a number without a document; DataFormatError for a bad one.
    std::shared_ptr<XmlDocument> readLevel(int number) override;
};

}  // namespace boltreef::game::data

// Level documents: any text is a level model or a DataFormatError naming where; the item
// attributes the builder reads are numbers or DataFormatErrors.
#include <memory>

#include "FuzzSupport.h"
#include "game/data/DataFormatError.h"
#include "game/data/LevelModel.h"
#include "game/data/XmlDocument.h"

using namespace boltreef::game::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<LevelModel> level;
    try {
        level = std::make_unique<LevelModel>(XmlDocument::parse("levels/fuzz.xml", boltreef::fuzz::asText(data, size)));
    } catch (const DataFormatError&) {
        return 0;
    }
    for (pugi::xml_node item : level->content().children()) {
        level->where(item);
        for (const char* attribute : {"x", "y", "w", "h", "r", "f"}) {
            try {
                level->optionalRealAttribute(item, attribute);
            } catch (const DataFormatError&) {
            }
        }
    }
    for (pugi::xml_node action : level->walkthrough().children()) level->where(action);
    return 0;
}

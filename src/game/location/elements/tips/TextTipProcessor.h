#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::tips {

// Boxes of plain words a level gives in its text attribute, sized by its w and h; held, like the
// drawn tips, by the level's tips controller.
class TextTipProcessor : public ProcessorBase {
public:
    void process(pugi::xml_node item) override;
};

}  // namespace boltreef::game::location::elements::tips

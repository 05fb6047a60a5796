#pragma once
#include "game/location/elements/scenery/StaticObjectProcessor.h"

namespace boltreef::game::location::elements::scenery {

// Loose objects that fall, roll and are pushed: boxes, balls, the match. Tagged as dynamic for the
// air bubbles, and removed once they leave the play area.
class DynamicObjectProcessor : public StaticObjectProcessor {
public:
    DynamicObjectProcessor(std::string graphic, std::string material)
        : StaticObjectProcessor(std::move(graphic), std::move(material)) {
        sortOrder = SortOrders::DYNAMIC;
    }

    void process(pugi::xml_node item) override;
};

}  // namespace boltreef::game::location::elements::scenery

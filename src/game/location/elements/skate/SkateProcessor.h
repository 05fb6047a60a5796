#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::skate {

// A flat fish gliding back and forth for ever between its start point and an end point given by
// the item (endPointX, endPointY, relative to the start), carrying what rests on it.
class SkateProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McSkate";
    static constexpr const char* PICTURE = "McSkateAnim";

    SkateProcessor() { sortOrder = SortOrders::DYNAMIC; }
    void process(pugi::xml_node item) override;
};

}  // namespace boltreef::game::location::elements::skate

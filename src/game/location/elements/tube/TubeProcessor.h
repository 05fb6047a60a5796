#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::tube {

// A stretch of current (McTube items): a static sensor zone of the item's size, turned by the
// item's rotation, that carries bodies along; drawn as flowing tiles on the back layer.
class TubeProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McTube";
    static constexpr const char* FLOW_ANIMATION = "McTubeFlowAnim";

    TubeProcessor() { sortOrder = SortOrders::FRONT; }
    void process(pugi::xml_node item) override;
};

}  // namespace boltreef::game::location::elements::tube

#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::mill {

// A paddle wheel pinned to the world at its centre of mass: whatever pushes it turns it, and it
// slows down quickly once nothing does.
class MillProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McMill";
    static constexpr const char* HIT_AREA = "sensorShape";
    static constexpr double ANGULAR_DAMPING = 0.98;

    MillProcessor() { sortOrder = SortOrders::DYNAMIC; }
    void process(pugi::xml_node item) override;
};

}  // namespace boltreef::game::location::elements::mill

#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::joints {

// A thread: a springy distance joint between whatever lies under its two ends (the world where
// nothing does), drawn as a stretched cord. Two ends on one body, or on nothing, make no joint.
class DistJointProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McDistJoint";
    static constexpr double DAMPING_RATIO = 0.8;
    static constexpr double FREQUENCY = 2;  // hertz

    DistJointProcessor() { sortOrder = SortOrders::FRONT; }
    void process(pugi::xml_node item) override;
};

}  // namespace boltreef::game::location::elements::joints

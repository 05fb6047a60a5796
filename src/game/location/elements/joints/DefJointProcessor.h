#pragma once
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::joints {

// A pin: every joinable body under its point turns freely around it, the first on a revolute joint
// to the world, the others welded to the first; bodies on one pin never collide with each other.
// Over no joinable body the pin is only a picture.
class DefJointProcessor : public ProcessorBase {
public:
    static constexpr const char* GRAPHIC = "McDefJoint";
    // Closer than this (squared pixels), a body's centre of mass is put right on the pin.
    static constexpr double SNAP_DISTANCE_SQUARED = 1;

    DefJointProcessor() { sortOrder = SortOrders::DYNAMIC; }
    void process(pugi::xml_node item) override;
};

}  // namespace boltreef::game::location::elements::joints

#pragma once
#include <string>

#include "common/geometry/Vector2.h"
#include "game/location/ProcessorBase.h"

namespace boltreef::game::location::elements::crab {

// A crab on a short straight track: tapped, it walks along it, pushing what is in the way.
class CrabProcessor : public ProcessorBase {
public:
    static constexpr const char* TRACK = "joint";

    CrabProcessor(std::string graphic, std::string material, int direction)
        : graphic_(std::move(graphic)), material_(std::move(material)), direction_(direction) {
        sortOrder = SortOrders::DYNAMIC;
    }

    int direction() const { return direction_; }
    void process(pugi::xml_node item) override;

    // The track's two ends in the world: the template's "joint" child moved by the item's position and
    // turned by its rotation about its own origin, neither scaled nor mirrored with the crab.
    struct Track {
        common::geometry::Vector2 p1;
        common::geometry::Vector2 p2;
    };
    static Track trackOf(platform::display::DisplayObject& track, double x, double y, double rotation);

private:
    std::string graphic_;
    std::string material_;
    int direction_;
};

}  // namespace boltreef::game::location::elements::crab

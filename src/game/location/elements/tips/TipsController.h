#pragma once
#include "game/location/LocController.h"

namespace boltreef::game::location::elements::tips {

// Holds the renderers of the level's tips. The tips themselves come later; until then the
// controller stands in its place in the level's tree, so that ticks and names keep their order.
class TipsController : public LocController {
public:
    std::string_view className() const override { return "TipsController"; }
};

}  // namespace boltreef::game::location::elements::tips

#pragma once
#include "game/location/components/OutOfBoundsRemover.h"

namespace boltreef::game::location::elements::bubble {

// Takes a bubble holding the nut out of the level as soon as its centre leaves the stage, then
// tells (the level is lost). Checked every 100 ms, like any remover.
class OutOfBoundsBubbleWithNutRemover : public components::OutOfBoundsRemover {
public:
    OutOfBoundsBubbleWithNutRemover();

    std::string_view className() const override { return "OutOfBoundsBubbleWithNutRemover"; }

protected:
    bool isOutOfBounds() const override;
};

}  // namespace boltreef::game::location::elements::bubble

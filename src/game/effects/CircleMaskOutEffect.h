#pragma once
#include <memory>

#include "game/effects/CircleMask.h"

namespace boltreef::game::effects {

// Shrinks a picture of the screen as it is when the effect runs into the middle of the game
// area over 500 ms (linear), uncovering the new content beneath.
class CircleMaskOutEffect : public CircleMask {
public:
    static std::shared_ptr<CircleMaskOutEffect> create(std::shared_ptr<platform::display::DisplayObject> content);
    void execute();

private:
    using CircleMask::CircleMask;
};

}  // namespace boltreef::game::effects

#pragma once
#include <memory>

#include "game/effects/CircleMask.h"

namespace boltreef::game::effects {

// Grows new content out of the middle of the game area: the screen as it was (pictured when the
// effect is made) stays beneath, and the content shows through a circle that reaches the
// corners after 500 ms (quadratic ease-out).
class CircleMaskInEffect : public CircleMask {
public:
    static std::shared_ptr<CircleMaskInEffect> create(std::shared_ptr<platform::display::DisplayObject> content);
    void execute();

protected:
    void finish() override;

private:
    using CircleMask::CircleMask;
};

}  // namespace boltreef::game::effects

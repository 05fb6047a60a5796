#pragma once
#include <cstdint>
#include <memory>

#include "game/effects/CircleMask.h"

namespace boltreef::game::effects {

// Grows new content out of the middle of the game area: the screen as it was (pictured when the
// effect is made) stays beneath, and the content shows through a circle that reaches the
// corners after 500 ms (quadratic ease-out).
class CircleMaskInEffect : public CircleMask {
public:
    static std::shared_ptr<CircleMaskInEffect> create(std::shared_ptr<platform::display::DisplayObject> content);
    // Lays `color` at `alpha` over the old picture: content that arrives over a shade of its own
    // (a dialog over its dimming frame) then finds the screen around it already shaded, rather
    // than bright until the picture goes.
    CircleMaskInEffect& shadePicture(std::uint32_t color, double alpha);
    void execute();

    const std::shared_ptr<platform::display::DisplayObject>& shade() const { return shade_; }

protected:
    void finish() override;

private:
    using CircleMask::CircleMask;
    std::shared_ptr<platform::display::DisplayObject> shade_;
};

}  // namespace boltreef::game::effects

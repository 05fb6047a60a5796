#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Rectangle.h"

namespace boltreef::game::location {

// An invisible backdrop under a level's pictures: a press anywhere on the level, also where only the
// sea shows, reaches the level's container (the fish and the bubbles hear it). It draws nothing and
// adds nothing to the level's bounds.
class PressArea : public platform::display::DisplayObject {
public:
    explicit PressArea(const platform::display::Rectangle& area) : area_(area) {}

    bool hitTestContent(const platform::display::Point& local, bool) const override { return area_.contains(local); }

private:
    platform::display::Rectangle area_;
};

}  // namespace boltreef::game::location

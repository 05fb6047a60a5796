#pragma once
// A body-outline marker of a template ("sh..."): a container of point children whose
// measured size is the outline's, so a circle marker is as wide as its circle. It draws
// nothing and takes no pointer hits.
#include "platform/display/DisplayContainer.h"

namespace boltreef::platform::symbols {

class ShapeMarker : public display::DisplayContainer {
public:
    explicit ShapeMarker(const display::Rectangle& area) : area_(area) {}

    const display::Rectangle& area() const { return area_; }

    std::optional<display::Rectangle> contentBounds() const override { return area_; }
    bool hitTestContent(const display::Point&, bool) const override { return false; }

private:
    display::Rectangle area_;  // local coordinates
};

}  // namespace boltreef::platform::symbols

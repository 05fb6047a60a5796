#pragma once
// Makes fresh display objects from parsed symbols: clips become AnimatedClips with their
// timeline (motion tweens worked out frame by frame), graphics plain containers, buttons
// Buttons, shapes VectorShapes, markers ShapeMarkers.
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/symbols/SymbolModel.h"

namespace boltreef::platform::symbols {

class SymbolBuilder {
public:
    static std::shared_ptr<display::DisplayObject> build(const Symbol& symbol);
    // The drawing of one primitive, appended to `graphics`.
    static void draw(const Primitive& primitive, display::Graphics& graphics);
    static display::Matrix matrixOf(const Placement& placement);
    static display::ColorTransform colourTransformOf(const ColourTransform& transform);
    // Flash-style ease: -1 eases in, 1 eases out, 0 is linear.
    static double ease(double t, double amount);

private:
    static std::shared_ptr<display::DisplayObject> buildNode(const Node& node);
    static std::shared_ptr<display::DisplayObject> buildClip(const Symbol& symbol);
    static std::shared_ptr<display::DisplayObject> buildContainer(const std::vector<Node>& content);
};

}  // namespace boltreef::platform::symbols

/*
 * Replays recorded vector commands onto the renderer's cairo context and answers hit tests from
 * the same graphics.
 */
#include "platform/display/VectorShape.h"

#include "platform/display/Renderer.h"

namespace boltreef::platform::display {

void VectorShape::renderContent(Renderer& renderer, const Matrix& device) const {
    if (graphics_.isEmpty()) return;
    cairo_t* cr = renderer.cairo();
    // Set before rendering, so that local coordinates land in device space.
    Renderer::setMatrix(cr, device);
    graphics_.render(cr, renderer.pixelScale());
}

bool VectorShape::hitTestContent(const Point& local, bool shapeFlag) const {
    if (!shapeFlag) return DisplayObject::hitTestContent(local, false);
    return graphics_.hitTest(local);
}

}  // namespace boltreef::platform::display

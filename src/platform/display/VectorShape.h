#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace boltreef::platform::display {

// A display object drawn from vector commands (not a pointer target itself: its container is).
class VectorShape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    std::optional<Rectangle> contentBounds() const override { return graphics_.bounds(); }
    bool drawsVectorEdges() const override { return graphics_.showsAnything(); }
    bool drawsNothing() const override { return !graphics_.showsAnything(); }
    void renderContent(Renderer& renderer, const Matrix& device) const override;
    bool hitTestContent(const Point& local, bool shapeFlag) const override;
    std::uint64_t contentVersion() const override { return graphics_.version(); }

private:
    Graphics graphics_;
};

}  // namespace boltreef::platform::display

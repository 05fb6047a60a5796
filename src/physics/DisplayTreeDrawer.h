/*
 * Declares a b2Draw whose callbacks all end up in one shared vector shape. The public fields are
 * read anew at each draw call, so they must be set before the engine draws, and a change affects
 * only what is drawn later. Drawings pile up until clear is called.
 */
#pragma once

#include <cstdint>
#include <memory>

#include <box2d/b2_draw.h>

namespace boltreef::platform::display {
class VectorShape;
}

namespace boltreef::physics {

// The engine's debug drawer, drawing into a vector shape of the display tree in stage pixels.
class DisplayTreeDrawer : public b2Draw {
public:
    explicit DisplayTreeDrawer(std::shared_ptr<platform::display::VectorShape> target);

    // Applies to positions and circle radii, not to the size of DrawPoint: at 30, an engine x of 2
    // lands on pixel 60.
    double drawScale = 1;      // stage pixels per engine unit
    double lineThickness = 0;  // 0: hairline
    // Also the opacity of DrawPoint's squares, which ignore fillAlpha.
    double lineAlpha = 1;
    double fillAlpha = 1;

    const std::shared_ptr<platform::display::VectorShape>& target() const { return target_; }
    void clear();

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

private:
    static std::uint32_t rgb(const b2Color& color);
    void outline(const b2Vec2* vertices, int32 vertexCount);

    std::shared_ptr<platform::display::VectorShape> target_;
};

}  // namespace boltreef::physics

/*
 * Turns the engine's draw calls into commands on the target's graphics, multiplying engine
 * coordinates by drawScale to get stage pixels. Each drawing call sets its line style before it
 * draws, so it does not depend on what the call before it left behind. Nothing here erases earlier
 * drawings; the owner calls clear before a redraw.
 */
#include "physics/DisplayTreeDrawer.h"

#include <algorithm>

#include "platform/display/VectorShape.h"

namespace boltreef::physics {

DisplayTreeDrawer::DisplayTreeDrawer(std::shared_ptr<platform::display::VectorShape> target)
    : target_(std::move(target)) {}

void DisplayTreeDrawer::clear() { target_->graphics().clear(); }

// Packs a colour as 0xRRGGBB, dropping its alpha. Channels are clamped to 0..1 and rounded to the
// nearest step: (1, 0.5, 0) gives 255, 128, 0, so 0xFF8000.
std::uint32_t DisplayTreeDrawer::rgb(const b2Color& color) {
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

// Needs at least one vertex, since it reads vertices[0] unasked; both callers return early on an
// empty polygon. The last line goes back to the first vertex to close the shape.
void DisplayTreeDrawer::outline(const b2Vec2* vertices, int32 vertexCount) {
    auto& g = target_->graphics();
    g.moveTo(vertices[0].x * drawScale, vertices[0].y * drawScale);
    for (int32 i = 1; i < vertexCount; ++i) g.lineTo(vertices[i].x * drawScale, vertices[i].y * drawScale);
    g.lineTo(vertices[0].x * drawScale, vertices[0].y * drawScale);
}

void DisplayTreeDrawer::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    if (vertexCount <= 0) return;
    target_->graphics().lineStyle(lineThickness, rgb(color), lineAlpha);
    outline(vertices, vertexCount);
}

void DisplayTreeDrawer::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    if (vertexCount <= 0) return;
    auto& g = target_->graphics();
    g.lineStyle(lineThickness, rgb(color), lineAlpha);
    g.beginFill(rgb(color), fillAlpha);
    outline(vertices, vertexCount);
    g.endFill();
}

void DisplayTreeDrawer::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    target_->graphics().lineStyle(lineThickness, rgb(color), lineAlpha);
    target_->graphics().drawCircle(center.x * drawScale, center.y * drawScale, radius * drawScale);
}

void DisplayTreeDrawer::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    auto& g = target_->graphics();
    g.lineStyle(lineThickness, rgb(color), lineAlpha);
    g.beginFill(rgb(color), fillAlpha);
    g.drawCircle(center.x * drawScale, center.y * drawScale, radius * drawScale);
    g.endFill();
    // The radius line shows how the circle turns.
    const b2Vec2 edge = center + radius * axis;
    // Drawn after endFill, so the line is not part of the filled shape.
    g.moveTo(center.x * drawScale, center.y * drawScale);
    g.lineTo(edge.x * drawScale, edge.y * drawScale);
}

void DisplayTreeDrawer::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    auto& g = target_->graphics();
    g.lineStyle(lineThickness, rgb(color), lineAlpha);
    g.moveTo(p1.x * drawScale, p1.y * drawScale);
    g.lineTo(p2.x * drawScale, p2.y * drawScale);
}

// The axes go through DrawSegment and so scale with drawScale: at 30 pixels per unit each is 12
// pixels long, x in red and y in green.
void DisplayTreeDrawer::DrawTransform(const b2Transform& xf) {
    constexpr float AXIS_LENGTH = 0.4f;  // engine units
    DrawSegment(xf.p, xf.p + AXIS_LENGTH * xf.q.GetXAxis(), b2Color(1, 0, 0));
    DrawSegment(xf.p, xf.p + AXIS_LENGTH * xf.q.GetYAxis(), b2Color(0, 1, 0));
}

// Centres a square on the point: size 4 at pixel (100, 50) covers 98 to 102 across and 48 to 52
// down.
void DisplayTreeDrawer::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    auto& g = target_->graphics();
    g.lineStyle(-1);
    g.beginFill(rgb(color), lineAlpha);
    const double half = size * 0.5;  // size is in pixels already
    g.drawRect(p.x * drawScale - half, p.y * drawScale - half, size, size);
    g.endFill();
}

}  // namespace boltreef::physics

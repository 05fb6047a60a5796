#include "game/location/elements/cannon/PathRenderer.h"

#include <cmath>

#include "platform/display/DisplayContainer.h"
#include "platform/display/PolylineShape.h"

namespace boltreef::game::location::elements::cannon {

namespace {

std::shared_ptr<platform::display::DisplayContainer> lineHolder(const std::shared_ptr<platform::display::PolylineShape>& line) {
    auto holder = std::make_shared<platform::display::DisplayContainer>();
    holder->addChild(line);
    return holder;
}

}  // namespace

PathRenderer::PathRenderer() : PathRenderer(std::make_shared<platform::display::PolylineShape>()) {}

PathRenderer::PathRenderer(std::shared_ptr<platform::display::PolylineShape> line)
    : DisplayObjectRenderer(lineHolder(line)), line_(std::move(line)) {
    line_->setStyle(THICKNESS, COLOR, ALPHA);
}

void PathRenderer::drawPath(const Vector2& start, const Vector2& velocity, const Vector2& gravity) {
    // Stepped as the physics steps a free body (the velocity first, then the position with it), so
    // each point is exactly where the shot will be after that many steps.
    line_->clear();
    double x = start.x, y = start.y;
    double vx = velocity.x, vy = velocity.y;
    double length = 0;
    while (length < endDistance_) {
        line_->lineTo(x, y);
        length += TIME_STEP * std::hypot(vx, vy);
        vx += gravity.x * TIME_STEP;
        vy += gravity.y * TIME_STEP;
        x += vx * TIME_STEP;
        y += vy * TIME_STEP;
    }
}

}  // namespace boltreef::game::location::elements::cannon

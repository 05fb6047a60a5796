#include "physics/actions/Explosion.h"

#include <cmath>

#include "common/errors/ContractErrors.h"
#include "common/geometry/MathUtil.h"
#include "engine/core/Engine.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "physics/actions/IBlastBubbles.h"

namespace boltreef::physics::actions {

using common::geometry::MathUtil;

Explosion::Explosion(std::shared_ptr<PhysicsWorld> world, const Vector2& center, ImpulseSource maxImpulse)
    : world_(std::move(world)), center_(center), maxImpulse_(std::move(maxImpulse)) {
    if (!world_) throw common::errors::NullPointerError();
}

Explosion& Explosion::setMaxDistance(double pixels) {
    maxDistance_ = pixels;
    return *this;
}

void Explosion::execute() {
    const double maxImpulse = maxImpulse_ ? maxImpulse_() : DEFAULT_MAX_IMPULSE;
    const double radius = maxDistance_;
    // The candidate area is kept as the game has always had it: from (c - R/2) with a size of (c + R/2),
    // so it is not centred on the blast. Bodies outside it are never pushed.
    const Rect candidates{center_.x - 0.5 * radius, center_.y - 0.5 * radius, center_.x + 0.5 * radius,
                          center_.y + 0.5 * radius};
    for (const auto& body : world_->getBodiesInRect(candidates)) {
        const Vector2 origin = body->position() ? body->position()->toPoint() : body->getPosition();
        const double dx = origin.x - center_.x;
        const double dy = origin.y - center_.y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance > radius || !(radius > 0)) continue;  // a blast of no size pushes nothing (no 0 / 0)
        const double magnitude = (radius - distance) / radius * maxImpulse;
        const Vector2 impulse = Vector2::fromPolar(magnitude, MathUtil::getAngle(center_, origin));
        body->applyImpulse(impulse, body->getWorldCenter());
    }
    if (engine::core::Engine* engine = world_->engine()) {
        if (auto bubbles = engine->getComponentByType<IBlastBubbles>()) {
            bubbles->addBlastBubbles(center_, radius, BUBBLE_COUNT, BUBBLE_SCALE_SPREAD);
        }
    }
}

}  // namespace boltreef::physics::actions
